import { ApolloClient, gql } from '@apollo/client';
import type { NormalizedCacheObject } from '@apollo/client';
import type { GraphQLWsLink } from '@apollo/client/link/subscriptions';
import { createCacheWithPersistence } from './cache';
import { createApiLinks } from './links';

/** Ignores the first opening; every later one refetches what screens watch (missed events). */
export function reconnectRefetcher(refetch: () => void): () => void {
  let opened = false;
  return () => {
    if (opened) refetch();
    opened = true;
  };
}

declare global {
  interface Window {
    __HV_APOLLO__?: ApolloClient<NormalizedCacheObject>;
    __HV_GQL__?: typeof gql;
  }
}

// Test-mode builds only: lets end-to-end tests read the page's own cache.
function exposeForEndToEndTests(client: ApolloClient<NormalizedCacheObject>): void {
  window.__HV_APOLLO__ = client;
  window.__HV_GQL__ = gql;
}

export async function createApiClient(): Promise<{
  client: ApolloClient<NormalizedCacheObject>;
  wsLink: GraphQLWsLink;
}> {
  const cache = await createCacheWithPersistence();
  let client: ApolloClient<NormalizedCacheObject> | null = null;
  const onConnected = reconnectRefetcher(() => {
    void client?.refetchQueries({ include: 'active' });
  });
  const { enhancedLink, wsLink } = createApiLinks(onConnected);
  // The HTTP link already sends the cookies with every request.
  client = new ApolloClient({ link: enhancedLink, cache });
  if (import.meta.env.MODE === 'test') exposeForEndToEndTests(client);
  return { client, wsLink };
}
