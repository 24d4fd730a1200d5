import { useCallback } from 'react';
import { useApolloClient } from '@apollo/client';
import { useNavigate } from 'react-router';
import { LOGOUT } from '../../js/queries';
import { authSettings } from '../../utils/startup/config';
import { resetSessionStores } from '../../components/stores/session-reset';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { isLocalhost } from '../../utils/helpers/is-localhost';
import { pageNavigation } from '../../utils/helpers/page-navigation';
import { purgeCacheSnapshot } from '../../utils/startup/api/cache';

/**
 * The sign-out sequence. A failing `LOGOUT` rejects before the page moves, so the user
 * stays where they are (the transport's error toast says why).
 */
export function useSignOut(): () => Promise<void> {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { track, updateUser } = useTracker();
  return useCallback(async () => {
    track(EventNames.AUTH_LOGOUT);
    updateUser({});
    // The screens' own state goes with the cache, so the next account starts from nothing.
    resetSessionStores();
    await client.clearStore();
    // The installed app's snapshot would otherwise hand this user's data to the next one.
    await purgeCacheSnapshot();
    await client.mutate({ mutation: LOGOUT, fetchPolicy: 'no-cache' });
    if (isLocalhost()) void navigate('/signin');
    else pageNavigation.load(authSettings.publicSite);
  }, [client, navigate, track, updateUser]);
}
