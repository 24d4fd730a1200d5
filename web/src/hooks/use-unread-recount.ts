import { useApolloClient } from '@apollo/client';
import { useEffect, useMemo, useRef } from 'react';
import { createUnreadRecounter, type UnreadRecounter } from '../utils/helpers/unread-recounter';
import { useFaviconNotification } from './use-favicon-notification';

/**
 * The realtime hub's shared recount: `scheduleRecount` after each event that can change the
 * unread total, `recountNow` for an immediate one. Lists arriving in the cache recount too.
 * `activeChatId` is the chat open in the route, left out of the total.
 */
export function useUnreadRecount(activeChatId?: string): {
  scheduleRecount: () => void;
  recountNow: () => void;
} {
  const client = useApolloClient();
  const { setNotificationFavicon } = useFaviconNotification();
  const active = useRef(activeChatId);
  useEffect(() => {
    active.current = activeChatId;
  }, [activeChatId]);
  const recounter = useRef<UnreadRecounter | null>(null);

  useEffect(() => {
    const r = createUnreadRecounter({
      client,
      show: setNotificationFavicon,
      activeChatId: () => active.current,
    });
    recounter.current = r;
    return () => {
      r.dispose();
      if (recounter.current === r) recounter.current = null;
    };
  }, [client, setNotificationFavicon]);

  return useMemo(
    () => ({
      scheduleRecount: () => recounter.current?.schedule(),
      recountNow: () => recounter.current?.recountNow(),
    }),
    [],
  );
}
