import type { ApolloClient, NormalizedCacheObject } from '@apollo/client';
import { useCallback, useEffect, useRef, useState } from 'react';
import { prefetchInitialData } from '../../utils/api/prefetch-initial-data';
import { preloadRouteChunk } from '../../utils/api/preload-route-chunk';
import { createApiClient } from '../../utils/startup/api/client';
import { SCREEN_CHUNKS, routeScreen } from '../Dashboard/Mainscreen/screens';
import { Error as ErrorPanel } from '../Error/Error';
import { HvLoading } from '../HvLoading';
import App from './App';
import { AppProviders } from './AppProviders';
import { importDashboard } from './pages';
import { isLightweightRoute } from './routes';

export type LoadingState = 'loading' | 'fading' | 'done';

/**
 * How long the dashboard's start may take (data, dashboard code, screen code) before the
 * splash gives way to the error panel: long enough for a slow network, short enough that a
 * socket that never answers does not leave the splash up for good.
 */
export const STARTUP_TIMEOUT_MS = 20_000;

export interface StartupDeps {
  createClient: () => Promise<{ client: ApolloClient<NormalizedCacheObject> }>;
  prefetch: (client: ApolloClient<NormalizedCacheObject>) => Promise<unknown>;
  loadDashboard: () => Promise<unknown>;
  preloadRoute: () => Promise<unknown>;
  timeoutMs: number;
}

const defaultDeps: StartupDeps = {
  createClient: createApiClient,
  prefetch: prefetchInitialData,
  loadDashboard: importDashboard,
  preloadRoute: () => preloadRouteChunk(SCREEN_CHUNKS, routeScreen),
  timeoutMs: STARTUP_TIMEOUT_MS,
};

class StartupTimeout extends Error {}

function within<T>(work: Promise<T>, ms: number): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const timer = setTimeout(() => reject(new StartupTimeout(`Start-up took over ${ms} ms`)), ms);
    work.then(
      (value) => {
        clearTimeout(timer);
        resolve(value);
      },
      (error: unknown) => {
        clearTimeout(timer);
        reject(error instanceof Error ? error : new Error(String(error)));
      },
    );
  });
}

const ignoreFailure = (work: () => Promise<unknown>) =>
  work().then(
    () => undefined,
    () => undefined,
  );

/** Creates the client and the first data behind the boot splash, then hands over to the app. */
export function AppWithProviders({ deps = defaultDeps }: { deps?: StartupDeps }) {
  const [client, setClient] = useState<ApolloClient<NormalizedCacheObject> | null>(null);
  const [failed, setFailed] = useState(false);
  const [loading, setLoading] = useState<LoadingState>('loading');
  const started = useRef(false);

  const onReady = useCallback(() => {
    setLoading((state) => (state === 'loading' ? 'fading' : state));
  }, []);

  useEffect(() => {
    // Once per page: StrictMode's rehearsal must not build a second client.
    if (started.current) return;
    started.current = true;
    void (async () => {
      try {
        const { client: created } = await deps.createClient();
        if (isLightweightRoute(window.location.pathname)) {
          setClient(created);
          setLoading('fading');
          return;
        }
        // Each step fails on its own without holding back the others; only a step that never
        // settles ends the start.
        await within(
          Promise.all([
            ignoreFailure(() => deps.prefetch(created)),
            ignoreFailure(deps.loadDashboard),
            ignoreFailure(deps.preloadRoute),
          ]),
          deps.timeoutMs,
        );
        setClient(created);
      } catch (error) {
        console.error('Start-up failed:', error);
        setFailed(true);
        setLoading('fading');
      }
    })();
  }, [deps]);

  return (
    <>
      {client ? (
        <AppProviders client={client} onReady={onReady}>
          <App onReady={onReady} />
        </AppProviders>
      ) : failed ? (
        <ErrorPanel onRetry={() => window.location.reload()} />
      ) : null}
      {loading !== 'done' ? (
        <HvLoading fadeOut={loading === 'fading'} onFadeOutComplete={() => setLoading('done')} />
      ) : null}
    </>
  );
}
