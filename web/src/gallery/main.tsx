import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import '../prismel/index.css';
// The task fields show the application's texts.
import '../utils/startup/i18n';
import { ThemeProvider } from '../prismel/providers/ThemeProvider';
import { Gallery } from './Gallery';

const container = document.getElementById('root');
if (!container) throw new Error('The gallery page has no #root element to render into.');

createRoot(container).render(
  <StrictMode>
    <ThemeProvider>
      <Gallery />
    </ThemeProvider>
  </StrictMode>,
);
