import type {
  ApolloClient,
  ApolloQueryResult,
  DocumentNode,
  NormalizedCacheObject,
  OperationVariables,
} from '@apollo/client';
import {
  GET_AI_CONVERSATIONS,
  GET_AI_MESSAGES,
  GET_EVENTS,
  GET_FILES,
  GET_FOLDERS,
  GET_MEETINGROOMS,
  GET_MESSAGES,
  GET_NOTIFICATIONS,
  GET_PRIVATS,
  GET_PROJECTS,
  GET_STATES_PROJECT,
  GET_TAGS,
  GET_TASKS,
  GET_TASKS_CHAT,
  GET_TEAM,
  GET_TEAMS,
  GET_USER,
  GET_USERS,
  GET_VIDEOCALLS,
  GET_WALLS,
} from '../../js/queries';
import {
  DUEDATE_KEYS,
  type Grouping,
  displaySettingsKey,
  isGrouping,
} from '../helpers/board-vocabulary';
import { cookieUserId } from '../helpers/cookie-user-id';
import { getCookie } from '../helpers/get-cookie';
import { parseRoute, type RouteInfo } from '../routes/parse-route';

/** Rows per prefetched task page: one board column's page. */
export const PREFETCH_PAGE_SIZE = 10;
export const TOP_CHATS_TO_PREFETCH = 10;

/** When each background stage starts, in milliseconds after the critical stage. */
export const STAGE_DELAYS_MS = { second: 0, third: 100, chats: 3000 } as const;

type Client = ApolloClient<NormalizedCacheObject>;

/** The board grouping stored in the space's display settings; "section" when unreadable. */
export function storedGrouping(spaceId: string | undefined): Grouping {
  if (!spaceId) return 'duedate';
  try {
    const raw = localStorage.getItem(displaySettingsKey(spaceId, 'task'));
    const group: unknown = raw ? (JSON.parse(raw) as { group?: unknown } | null)?.group : undefined;
    return isGrouping(group) ? group : 'section';
  } catch {
    return 'section';
  }
}

/** One read through the client, with its variables when it has any. */
function read<T = Record<string, unknown>>(
  client: Client,
  query: DocumentNode,
  variables?: OperationVariables,
): Promise<ApolloQueryResult<T>> {
  return client.query<T>(variables ? { query, variables } : { query });
}

function firstList<T>(result: PromiseSettledResult<ApolloQueryResult<unknown>>): T[] {
  if (result.status !== 'fulfilled' || !result.value.data) return [];
  const list = Object.values(result.value.data as Record<string, unknown>)[0];
  return Array.isArray(list) ? (list as T[]) : [];
}

const ignore = () => undefined;

/** Sends reads without waiting for them; each may fail on its own. */
function warm(reads: Array<Promise<unknown>>): void {
  for (const r of reads) r.catch(ignore);
}

interface ChatCandidate {
  id: string;
  lastMessage?: string | null;
  createdAt?: string | null;
  isPersonal?: boolean | null;
}

export type RecentChat = {
  kind: 'privat' | 'project' | 'task' | 'meetingroom' | 'aiconversation';
  id: string;
  at: string;
};

/** The chats with the newest last message, newest first, at most `TOP_CHATS_TO_PREFETCH`. */
export function pickRecentChats(lists: {
  privats: ChatCandidate[];
  projects: ChatCandidate[];
  tasks: ChatCandidate[];
  aiConversations: ChatCandidate[];
  meetingrooms: ChatCandidate[];
}): RecentChat[] {
  const chats: RecentChat[] = [];
  for (const p of lists.privats)
    if (p.lastMessage) chats.push({ kind: 'privat', id: p.id, at: p.lastMessage });
  for (const p of lists.projects) {
    if (!p.isPersonal && p.lastMessage)
      chats.push({ kind: 'project', id: p.id, at: p.lastMessage });
  }
  // A task whose last message is its creation time has never had a message.
  for (const t of lists.tasks) {
    if (t.lastMessage && t.lastMessage !== t.createdAt)
      chats.push({ kind: 'task', id: t.id, at: t.lastMessage });
  }
  for (const c of lists.aiConversations) {
    const at = c.lastMessage || c.createdAt;
    if (at) chats.push({ kind: 'aiconversation', id: c.id, at });
  }
  for (const m of lists.meetingrooms)
    if (m.lastMessage) chats.push({ kind: 'meetingroom', id: m.id, at: m.lastMessage });
  // ISO-8601 texts sort as strings.
  chats.sort((a, b) => (a.at < b.at ? 1 : a.at > b.at ? -1 : 0));
  return chats.slice(0, TOP_CHATS_TO_PREFETCH);
}

async function prefetchRecentChatMessages(client: Client): Promise<void> {
  const [privats, projects, tasks, ai, rooms] = await Promise.allSettled([
    read(client, GET_PRIVATS),
    read(client, GET_PROJECTS),
    read(client, GET_TASKS_CHAT),
    read(client, GET_AI_CONVERSATIONS),
    read(client, GET_MEETINGROOMS),
  ]);
  const chats = pickRecentChats({
    privats: firstList(privats),
    projects: firstList(projects),
    tasks: firstList(tasks),
    aiConversations: firstList(ai),
    meetingrooms: firstList(rooms),
  });
  // One chat at a time, so the background never crowds what the screen asks for.
  for (const chat of chats) {
    try {
      if (chat.kind === 'aiconversation')
        await read(client, GET_AI_MESSAGES, { aiconversation: chat.id });
      else await read(client, GET_MESSAGES, { [chat.kind]: chat.id });
    } catch {
      // The chat screen loads it when opened.
    }
  }
}

function page(variables: OperationVariables): OperationVariables {
  return { ...variables, first: PREFETCH_PAGE_SIZE, skip: 0 };
}

async function thirdStage(client: Client, route: RouteInfo, grouping: Grouping): Promise<void> {
  const { spaceId, category } = route;
  const space = spaceId ? { project: spaceId } : undefined;
  warm([read(client, GET_FILES, space), read(client, GET_WALLS, space)]);
  if (!spaceId) return;
  warm([
    read(client, GET_FILES),
    read(client, GET_USERS, { project: spaceId }),
    read(client, GET_FOLDERS, { project: spaceId, type: 'files' }),
    read(client, GET_FOLDERS, { project: spaceId, type: 'docs' }),
    read(client, GET_TAGS, { project: spaceId }),
  ]);
  if (category !== 'tasks' || grouping !== 'section') return;
  // Sent in the critical stage, so normally answered from the cache by now.
  const states = await read<{ getStatesProject?: Array<{ id: string }> | null }>(
    client,
    GET_STATES_PROJECT,
    { project: spaceId },
  ).catch(() => null);
  const list = states?.data?.getStatesProject ?? [];
  warm(list.map((s) => read(client, GET_TASKS, page({ project: spaceId, stateProject: s.id }))));
}

function logFailure(error: unknown): void {
  console.error('Failed to prefetch critical data:', error);
}

/** Runs a background stage on its timer; what fails there is logged, never thrown. */
function later(ms: number, stage: () => Promise<void> | void): void {
  setTimeout(() => {
    try {
      Promise.resolve(stage()).catch(logFailure);
    } catch (error) {
      logFailure(error);
    }
  }, ms);
}

/**
 * Fills the cache with what the first dashboard screen shows, then schedules three background
 * stages that warm the next screens. Resolves true when the critical stage ran.
 */
export async function prefetchInitialData(client: Client): Promise<boolean> {
  const userCookie = getCookie('user');
  const path = window.location.pathname;
  if (!userCookie || path.includes('meetingroom') || path.includes('doceditor')) return false;
  try {
    const route = parseRoute(path);
    const { spaceId, category } = route;
    const grouping = storedGrouping(spaceId);
    const space = spaceId ? { project: spaceId } : undefined;

    const user = read<{ getUser?: { id?: string } | null }>(client, GET_USER);
    const team = read(client, GET_TEAM);
    const projects = read<{ getProjects?: Array<{ id: string }> | null }>(client, GET_PROJECTS);
    const critical: Array<Promise<unknown>> = [
      user,
      team,
      projects,
      read(client, GET_USERS),
      read(client, GET_PRIVATS),
      read(client, GET_TASKS_CHAT),
    ];
    if (category === 'tasks') {
      // Columns by state need the states first; they come in the third stage.
      if (grouping === 'duedate') {
        for (const duedate of DUEDATE_KEYS)
          critical.push(read(client, GET_TASKS, page({ project: spaceId, duedate })));
      }
    } else if (category === 'files') {
      critical.push(
        read(client, GET_FILES, space),
        read(client, GET_FOLDERS, { project: spaceId, type: 'files' }),
        read(client, GET_FOLDERS, { project: spaceId, type: 'docs' }),
      );
    } else if (category === 'docs') {
      critical.push(read(client, GET_WALLS, space));
    } else {
      // The home screen's "your work" list is the user's own tasks, and `assignees` keys the
      // stored list, so the page is asked for with the user as its one assignee.
      // The signed-in user's id as the `user` cookie carries it, if it can be read; else the
      // id the user read answers.
      const cookieId = cookieUserId();
      const me = cookieId
        ? Promise.resolve(cookieId)
        : user.then((r) => r.data?.getUser?.id).catch(() => undefined);
      critical.push(
        read(client, GET_FILES, space),
        read(client, GET_WALLS, space),
        me.then((id) =>
          read(
            client,
            GET_TASKS,
            page({ ...space, duedate: 'recently', ...(id ? { assignees: [id] } : {}) }),
          ),
        ),
      );
    }
    const settled = await Promise.allSettled(critical);
    if (settled[1]?.status !== 'fulfilled') return false;

    if (settled[2]?.status === 'fulfilled') {
      const list =
        (settled[2].value as ApolloQueryResult<{ getProjects?: Array<{ id: string }> | null }>).data
          ?.getProjects ?? [];
      warm(list.map((p) => read(client, GET_STATES_PROJECT, { project: p.id })));
    }

    later(STAGE_DELAYS_MS.second, () =>
      warm([
        read(client, GET_AI_CONVERSATIONS),
        read(client, GET_NOTIFICATIONS, { first: 20 }),
        read(client, GET_EVENTS),
        read(client, GET_VIDEOCALLS),
        read(client, GET_TEAMS),
      ]),
    );
    later(STAGE_DELAYS_MS.third, () => thirdStage(client, route, grouping));
    later(STAGE_DELAYS_MS.chats, () => prefetchRecentChatMessages(client));
    return true;
  } catch (error) {
    logFailure(error);
    return false;
  }
}
