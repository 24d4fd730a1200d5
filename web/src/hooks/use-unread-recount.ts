import { type ApolloClient, useApolloClient } from '@apollo/client';
import { useEffect, useMemo } from 'react';
import { setNotificationFavicon } from './use-favicon-notification';
import { createUnreadRecounter, type UnreadRecounter } from '../utils/helpers/unread-recounter';

// Every subscription hook of one client shares one recounter, so a burst of events across
// subscriptions costs one computation. It lives while any hook that uses it is mounted.
interface Shared {
  recounter: UnreadRecounter;
  users: number;
  activeChatId?: string;
}
const shared = new WeakMap<ApolloClient<unknown>, Shared>();

function acquire(client: ApolloClient<unknown>): Shared {
  let entry = shared.get(client);
  if (!entry) {
    const created: Shared = {
      users: 0,
      recounter: createUnreadRecounter({
        client,
        show: (count) => setNotificationFavicon(count),
        activeChatId: () => created.activeChatId,
      }),
    };
    entry = created;
    shared.set(client, entry);
  }
  entry.users += 1;
  return entry;
}

function release(client: ApolloClient<unknown>, entry: Shared): void {
  entry.users -= 1;
  if (entry.users > 0) return;
  entry.recounter.dispose();
  if (shared.get(client) === entry) shared.delete(client);
}

/**
 * The realtime hub's one debounced recount: `scheduleRecount` after each event that can
 * change the unread total, `recountNow` for an immediate one; lists arriving in the cache
 * recount too. `activeChatId` (the chat open in the route) is left out of the total.
 */
export function useUnreadRecount(activeChatId?: string): {
  scheduleRecount: () => void;
  recountNow: () => void;
} {
  const client = useApolloClient() as ApolloClient<unknown>;
  useEffect(() => {
    const entry = acquire(client);
    return () => release(client, entry);
  }, [client]);
  useEffect(() => {
    const entry = shared.get(client);
    if (entry) entry.activeChatId = activeChatId;
  });
  return useMemo(
    () => ({
      scheduleRecount: () => shared.get(client)?.recounter.schedule(),
      recountNow: () => shared.get(client)?.recounter.recountNow(),
    }),
    [client],
  );
}
