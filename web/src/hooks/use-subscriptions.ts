import { useEffect } from 'react';
import {
  useDocSubscription,
  useEventSubscription,
  useFileSubscription,
  useFolderSubscription,
  useGithubInstallationSubscription,
  usePrivatSubscription,
  useProjectSubscription,
  useReactionSubscription,
  useTaskSubscription,
  useTeamSubscription,
  useUserSubscription,
} from './subscriptions/entity-subscriptions';
import { useUnreadRecount } from './use-unread-recount';
import { useMessageSubscription } from './subscriptions/use-message-subscription';
import { useParams } from './use-params';

export {
  useDocSubscription,
  useEventSubscription,
  useFileSubscription,
  useFolderSubscription,
  useGithubInstallationSubscription,
  useMessageSubscription,
  usePrivatSubscription,
  useProjectSubscription,
  useReactionSubscription,
  useTaskSubscription,
  useTeamSubscription,
  useUserSubscription,
};

/** The start-up prefetch has filled the chat lists by then. */
export const FIRST_UNREAD_COUNT_MS = 2000;

/**
 * Mounts every realtime subscription of the session, once, in the dashboard's layout, so that
 * other members' changes reach the cache through the same writers as the user's own.
 */
export function useSubscriptions(): void {
  useMessageSubscription();
  usePrivatSubscription();
  useProjectSubscription();
  useTaskSubscription();
  useFileSubscription();
  useFolderSubscription();
  useDocSubscription();
  useEventSubscription();
  useTeamSubscription();
  useUserSubscription();
  useReactionSubscription();
  useGithubInstallationSubscription();

  const { chatid } = useParams();
  const { recountNow } = useUnreadRecount(chatid);
  useEffect(() => {
    const timer = setTimeout(recountNow, FIRST_UNREAD_COUNT_MS);
    return () => clearTimeout(timer);
    // Once per mount: a later route change must not restart the first count.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
}
