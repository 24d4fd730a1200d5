import { ApolloClient, HttpLink, InMemoryCache } from '@apollo/client';
import { REFRESH_TOKEN } from '../../js/queries/accounts';
import { buildConfig } from '../startup/config';
import { singleFlight } from '../startup/api/error-link';

/**
 * Renews the sign-in cookies. A throw-away client keeps the refresh out of the page's
 * error link (no loop) and out of its cache; the answer itself is not needed.
 */
export async function refreshToken(): Promise<void> {
  const client = new ApolloClient({
    link: new HttpLink({ uri: buildConfig.apiOrigin, credentials: 'include' }),
    cache: new InMemoryCache(),
  });
  try {
    await client.mutate({ mutation: REFRESH_TOKEN });
  } catch (error) {
    console.error('Token refresh failed:', error);
    throw error;
  } finally {
    client.stop();
  }
}

/**
 * The page's one refresh: the error link, the subscription socket and the AI stream all
 * call this, so that expiries at the same moment send one `RefreshToken`. The service
 * rotates the refresh token, and a second refresh with the used one would sign the user out.
 */
export const sharedRefreshToken: () => Promise<void> = singleFlight(refreshToken);
