import './index.css';
import './utils/startup/i18n';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { AppWithProviders } from './components/App/AppWithProviders';
import { handleChunkLoadErrors } from './utils/startup/chunk-recovery';
import { polyfillRequestIdleCallback, silenceConsoleLog } from './utils/startup/polyfills';
import { initializeTheme } from './utils/startup/theme';
import { initializeAnalytics } from './utils/telemetry/tag-manager';
import { initializeSentry } from './utils/telemetry/sentry';

silenceConsoleLog(import.meta.env.DEV);
polyfillRequestIdleCallback();
handleChunkLoadErrors();
initializeSentry();
initializeTheme();
window.requestIdleCallback(() => initializeAnalytics(), { timeout: 3000 });

const container = document.getElementById('root');
if (!container) throw new Error('Root element not found');

createRoot(container).render(
  <StrictMode>
    <AppWithProviders />
  </StrictMode>,
);
