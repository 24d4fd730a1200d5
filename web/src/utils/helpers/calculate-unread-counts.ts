import type { ApolloClient, ApolloCache, DocumentNode, OperationVariables } from '@apollo/client';
import { GET_MEETINGROOMS } from '../../js/queries/meetingrooms';
import { GET_NOTIFICATIONS } from '../../js/queries/notifications';
import { GET_PRIVATS } from '../../js/queries/privats';
import { GET_PROJECTS } from '../../js/queries/spaces';
import { GET_TASKS_CHAT } from '../../js/queries/tasks';

/** Rows of a chat list as far as the count reads them. */
interface ChatRow {
  id: string;
  unread?: number | null;
  isPersonal?: boolean | null;
}

interface NotificationRow {
  id: string;
  read?: boolean | null;
}

/** The stored lists the total is made of; the notification list holds every loaded page. */
export const UNREAD_SOURCES: ReadonlyArray<{
  query: DocumentNode;
  variables?: OperationVariables;
}> = [
  { query: GET_PRIVATS },
  { query: GET_PROJECTS },
  { query: GET_TASKS_CHAT },
  { query: GET_MEETINGROOMS },
  { query: GET_NOTIFICATIONS, variables: { first: 20 } },
];

function readList<T>(
  client: Pick<ApolloClient<unknown>, 'readQuery'>,
  query: DocumentNode,
  variables?: OperationVariables,
): T[] | null {
  try {
    const data = client.readQuery<Record<string, T[] | null>>({ query, variables });
    const list = data ? Object.values(data)[0] : null;
    return Array.isArray(list) ? list : null;
  } catch {
    return null;
  }
}

function unreadOf(rows: ChatRow[], activeChatId: string | undefined): number {
  let sum = 0;
  for (const row of rows) {
    if (row.id === activeChatId) continue;
    const n = row.unread;
    if (typeof n === 'number' && Number.isFinite(n) && n > 0) sum += n;
  }
  return sum;
}

/**
 * The total of unread chat messages and unread notifications, from the cache alone. The chat
 * open on screen is left out; until every list is stored the total is 0.
 */
export function calculateUnreadCounts(
  client: Pick<ApolloClient<unknown>, 'readQuery'>,
  activeChatId?: string,
): number {
  const [privats, projects, tasks, rooms, notifications] = UNREAD_SOURCES.map(
    ({ query, variables }) => readList<ChatRow & NotificationRow>(client, query, variables),
  );
  if (!privats || !projects || !tasks || !rooms || !notifications) {
    console.debug('Cache not ready for unread count calculation');
    return 0;
  }
  return (
    unreadOf(privats, activeChatId) +
    unreadOf(
      projects.filter((p) => !p.isPersonal),
      activeChatId,
    ) +
    unreadOf(tasks, activeChatId) +
    unreadOf(rooms, activeChatId) +
    notifications.filter((n) => n.read !== true).length
  );
}

/**
 * Calls `onChange` whenever one of the lists the total reads is written, including the
 * moment it first arrives. Returns the function that stops watching.
 */
export function watchUnreadSources(cache: ApolloCache<unknown>, onChange: () => void): () => void {
  const stops = UNREAD_SOURCES.map(({ query, variables }) =>
    cache.watch({ query, variables, optimistic: true, callback: () => onChange() }),
  );
  return () => stops.forEach((stop) => stop());
}
