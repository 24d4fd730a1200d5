import { ApolloProvider } from '@apollo/client';
import type { ApolloClient, NormalizedCacheObject } from '@apollo/client';
import { Suspense, lazy, type ReactNode } from 'react';
import { BrowserRouter } from 'react-router';
import { ThemeProvider } from '../../prismel/providers/ThemeProvider';
import { FeatureFlagProvider, useFeatureFlagClient } from '../../utils/telemetry/feature-flags';
import { SentryErrorBoundary } from '../../utils/telemetry/sentry';
import { FallbackComponent } from '../Error/Fallback';
import { HvLoading } from '../HvLoading';
import { ReadySignal } from './ReadySignal';

// Built into end-to-end builds only; a production build drops it and its chunk.
const EndToEndControls =
  import.meta.env.PROD && import.meta.env.MODE === 'test'
    ? lazy(() => import('./EndToEndControls'))
    : null;

function FeatureFlags({ children }: { children: ReactNode }) {
  const { client, isLoading } = useFeatureFlagClient();
  if (isLoading) return <HvLoading />;
  return (
    <FeatureFlagProvider client={client} loadingComponent={<HvLoading />}>
      {children}
    </FeatureFlagProvider>
  );
}

export interface AppProvidersProps {
  client: ApolloClient<NormalizedCacheObject>;
  /** Told when the first content (or the error fallback) is on screen. */
  onReady?: () => void;
  children: ReactNode;
}

/** The application-wide providers, outermost first. */
export function AppProviders({ client, onReady, children }: AppProvidersProps) {
  return (
    <SentryErrorBoundary
      showDialog
      fallback={(props) => (
        <>
          <FallbackComponent {...props} />
          {/* A tree that failed never paints its layout: hand over from the splash anyway. */}
          <ReadySignal onReady={onReady} />
        </>
      )}
    >
      <BrowserRouter>
        <ApolloProvider client={client}>
          <ThemeProvider>
            <FeatureFlags>{children}</FeatureFlags>
            {EndToEndControls ? (
              <Suspense fallback={null}>
                <EndToEndControls />
              </Suspense>
            ) : null}
          </ThemeProvider>
        </ApolloProvider>
      </BrowserRouter>
    </SentryErrorBoundary>
  );
}
