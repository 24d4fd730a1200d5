import {
  type ApolloClient,
  type OperationVariables,
  useApolloClient,
  useMutation,
  useQuery,
} from '@apollo/client';
import { useCallback, useEffect, useMemo, useRef } from 'react';
import {
  EDI_EVENT,
  GET_EVENTS,
  GET_NOTIFICATIONS,
  MARK_NOTIFICATION,
  READ_NOTIFICATION,
  SUB_NOTIFICATION,
} from '../js/queries';
import type { NotificationType, User } from '../js/types';
import { Icon, hvMuLogo } from '../prismel/components/Icons';
import { dispatchToast } from '../prismel/utils/toast';
import { calculateUnreadCounts } from '../utils/helpers/calculate-unread-counts';
import { cookieUserId } from '../utils/helpers/cookie-user-id';
import { sound } from '../utils/helpers/sounds';
import { UNREAD_RECOUNT_DELAY_MS } from '../utils/helpers/unread-recounter';
import { useSpaceData } from './spaces/use-space-data';
import { setNotificationFavicon } from './use-favicon-notification';
import { useParams } from './use-params';
import { useCurrentUser } from './users/use-current-user';
import { useUsers } from './users/use-users';

export const NOTIFICATIONS_PAGE = { first: 20 } as const;

// Rows as stored; the full entity types are too deep for the cache's generics.
type Row = { __typename?: string; id: string } & Record<string, unknown>;
type NotificationsData = { getNotifications: Row[] | null };

function authorName(author: Partial<User> | null | undefined): string {
  return [author?.firstname, author?.lastname].filter(Boolean).join(' ');
}

/** Every stored notification of the list is read now. */
function markAllRead(client: ApolloClient<unknown>): void {
  const data = client.readQuery<NotificationsData>({
    query: GET_NOTIFICATIONS,
    variables: NOTIFICATIONS_PAGE,
  });
  for (const entry of data?.getNotifications ?? []) {
    const id = client.cache.identify({ __typename: 'Notification', ...entry });
    if (id) client.cache.modify({ id, fields: { read: () => true } });
  }
}

/** The bell panel's list, kept live by the notification subscription. */
export function useNotifications() {
  const client = useApolloClient() as ApolloClient<unknown>;
  const { chatid } = useParams();
  const { user } = useCurrentUser('cache-only');
  const { resolveUser } = useUsers({ fetchPolicy: 'cache-only' });
  const { resolveProject } = useSpaceData();
  const { data, loading, error, fetchMore, subscribeToMore } = useQuery<NotificationsData>(
    GET_NOTIFICATIONS,
    { variables: NOTIFICATIONS_PAGE },
  );

  // This hook's own recount, apart from the realtime hub's.
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const latest = useRef({ chatid, userId: user?.id, resolveUser, resolveProject });
  useEffect(() => {
    latest.current = { chatid, userId: user?.id, resolveUser, resolveProject };
  });
  const scheduleRecount = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      timer.current = null;
      setNotificationFavicon(calculateUnreadCounts(client, latest.current.chatid));
    }, UNREAD_RECOUNT_DELAY_MS);
  }, [client]);
  useEffect(
    () => () => {
      if (timer.current !== null) clearTimeout(timer.current);
    },
    [],
  );

  useEffect(() => {
    const unsubscribe = subscribeToMore<{ subNotification: Row | null }>({
      document: SUB_NOTIFICATION,
      updateQuery: (prev, { subscriptionData }) => {
        const raw = subscriptionData.data?.subNotification as NotificationType | null | undefined;
        // A payload without an id is no notification: nothing to list, toast or count.
        if (!raw?.id) return prev;
        const { userId, resolveUser: byId } = latest.current;
        const author = (byId(raw.author ?? undefined) ?? raw.author) as Partial<User> | null;
        dispatchToast({
          variant: 'info',
          icon: <Icon icon={hvMuLogo} size="medium" />,
          title: authorName(author),
          description: raw.description,
        });
        const me = userId ?? cookieUserId();
        if (me !== undefined && author?.id === me) return prev;
        sound('notification');
        scheduleRecount();
        const list = prev?.getNotifications ?? [];
        if (list.some((entry) => entry?.id === raw.id)) return prev;
        return { ...prev, getNotifications: [raw as unknown as Row, ...list] };
      },
    });
    return unsubscribe;
  }, [subscribeToMore, scheduleRecount]);

  const notifications = useMemo(
    () =>
      ((data?.getNotifications ?? []) as unknown as NotificationType[]).map(
        (entry): NotificationType => ({
          ...entry,
          author: resolveUser(entry.author ?? undefined) ?? entry.author,
          project: resolveProject(entry.project ?? undefined) ?? entry.project,
        }),
      ),
    [data?.getNotifications, resolveUser, resolveProject],
  );

  const [readMutation] = useMutation(READ_NOTIFICATION);
  const [markMutation] = useMutation<{ markNotification: Row | null }>(MARK_NOTIFICATION);
  const [ediEventMutation] = useMutation<{ ediEvent: Row | null }>(EDI_EVENT);

  const readNotifications = useCallback(async () => {
    const result = await readMutation();
    markAllRead(client);
    scheduleRecount();
    return result;
  }, [readMutation, client, scheduleRecount]);

  const markNotification = useCallback(
    (id: string) =>
      markMutation({
        variables: { notification: id },
        update: (cache, { data: answer }) => {
          const marked = answer?.markNotification;
          if (!marked?.id) return;
          cache.updateQuery<NotificationsData>(
            { query: GET_NOTIFICATIONS, variables: NOTIFICATIONS_PAGE },
            (stored) =>
              stored?.getNotifications
                ? {
                    getNotifications: stored.getNotifications.map((entry) =>
                      entry.id === marked.id ? marked : entry,
                    ),
                  }
                : stored,
          );
        },
      }),
    [markMutation],
  );

  const editEvent = useCallback(
    (variables: OperationVariables) =>
      ediEventMutation({
        variables,
        update: (cache, { data: answer }) => {
          const edited = answer?.ediEvent;
          if (!edited?.id) return;
          try {
            const stored = cache.readQuery<{ getEvents: Row[] | null }>({ query: GET_EVENTS });
            if (!stored?.getEvents) throw new Error('The event list is not stored');
            cache.writeQuery({
              query: GET_EVENTS,
              data: {
                getEvents: stored.getEvents.map((event) =>
                  event.id === edited.id ? edited : event,
                ),
              },
            });
          } catch (cause) {
            console.error('Error updating events cache', cause);
          }
        },
      }),
    [ediEventMutation],
  );

  return {
    loading,
    error,
    notifications,
    fetchMore,
    readNotifications,
    markNotification,
    editEvent,
  };
}
