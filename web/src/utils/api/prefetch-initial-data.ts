import type { ApolloClient, NormalizedCacheObject } from '@apollo/client';

/**
 * Fills the cache with what the first dashboard screen shows. Not built yet: it reads nothing
 * and reports that the critical stage did not run.
 */
export function prefetchInitialData(client: ApolloClient<NormalizedCacheObject>): Promise<boolean> {
  void client;
  return Promise.resolve(false);
}

/** Starts loading the current route's main screen; the screens do not exist yet. */
export function preloadRouteChunk(): Promise<void> {
  return Promise.resolve();
}
