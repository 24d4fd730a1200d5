import { isReference } from '@apollo/client';
import type { ApolloCache, Reference } from '@apollo/client';
import { GET_WALL } from '../../../js/queries';
import type {
  EventType,
  File,
  FolderType,
  Project,
  StateType,
  Tag,
  Task,
  User,
  Videocall,
  WallType,
} from '../../../js/types';
import { resolveCache } from '../entity';
import type { CacheOrClient } from '../entity';
import { idOfStored } from '../variants';

type Entry = Record<string, unknown>;

/** A chat id can name any of these; they are tried in this order before a full scan. */
const GUESSED_TYPENAMES = [
  'Task',
  'Privat',
  'Project',
  'Meetingroom',
  'ConversationAi',
  // The service's own name for an AI conversation.
  'AiConversation',
  'Message',
];

const LIST_FIELDS = [
  'users',
  'files',
  'tags',
  'subtasks',
  'messages',
  'followers',
  'trackingTimes',
];
const SINGLE_FIELDS = [
  'project',
  'sprint',
  'stateProject',
  'parentTask',
  'folder',
  'author',
  'state',
  'wall',
  'length',
  'user',
];
const TIME_ENTRY_USER_FIELDS = ['__typename', 'id', 'firstname', 'lastname', 'profileImg'];

/**
 * The stored fields of one entry, read through the optimistic layer (so an entity written
 * optimistically is found before the answer), without copying the whole cache.
 */
function rawEntry(cache: ApolloCache<unknown>, cacheId: string): Entry | null {
  let found: Entry | null = null;
  cache.modify({
    id: cacheId,
    optimistic: true,
    broadcast: false,
    fields(value: unknown, { fieldName }) {
      found ??= {};
      if (!(fieldName in found)) found[fieldName] = value;
      return value;
    },
  });
  return found;
}

function resolveEntry(cache: ApolloCache<unknown>, entry: Entry, path: ReadonlySet<string>): Entry {
  const out: Entry = { ...entry };
  const resolveRef = (ref: Reference): unknown => {
    // Met again on the same path (a task and its parent): returned as stored, which ends cycles.
    if (path.has(ref.__ref)) return rawEntry(cache, ref.__ref) ?? ref;
    const raw = rawEntry(cache, ref.__ref);
    if (!raw) return ref;
    return resolveEntry(cache, raw, new Set(path).add(ref.__ref));
  };
  for (const field of LIST_FIELDS) {
    const value = out[field];
    if (Array.isArray(value)) {
      out[field] = (value as unknown[]).map((item) =>
        isReference(item) ? resolveRef(item) : item,
      );
    }
  }
  for (const field of SINGLE_FIELDS) {
    const value = out[field];
    if (isReference(value)) out[field] = resolveRef(value);
  }
  if (out.__typename === 'TrackingTime' && out.user && typeof out.user === 'object') {
    const user = out.user as Entry;
    out.user = Object.fromEntries(
      TIME_ENTRY_USER_FIELDS.filter((key) => key in user).map((key) => [key, user[key]]),
    );
  }
  return out;
}

function scanFor(cache: ApolloCache<unknown>, id: string, typename?: string): string | undefined {
  const store = cache.extract(true) as Record<string, Entry | undefined>;
  return Object.keys(store).find(
    (key) =>
      (typename === undefined || key.includes(typename)) && idOfStored(store[key]?.id) === id,
  );
}

/** Finds an entity in the cache and resolves the references inside it; null when absent. */
export function findItemInCache<T = Entry>(
  c: CacheOrClient,
  id: string,
  typename?: string,
): T | null {
  if (!id) return null;
  try {
    const cache = resolveCache(c);
    const guesses = typename ? [typename] : GUESSED_TYPENAMES;
    for (const name of guesses) {
      const key = `${name}:${id}`;
      const raw = rawEntry(cache, key);
      if (raw) return resolveEntry(cache, raw, new Set([key])) as T;
    }
    // The full scan costs a pass over every entry; it is the last resort only.
    const key = scanFor(cache, id, typename);
    if (!key) return null;
    const raw = rawEntry(cache, key);
    return raw ? (resolveEntry(cache, raw, new Set([key])) as T) : null;
  } catch {
    return null;
  }
}

export const findIdInCache = (c: CacheOrClient, id: string) => findItemInCache(c, id);
export const findUserInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<User>(c, id, 'User');
export const findProjectInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<Project>(c, id, 'Project');
export const findTaskInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<Task>(c, id, 'Task');
export const findFileInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<File>(c, id, 'File');
export const findDocInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<WallType>(c, id, 'Wall');
export const findStateProjectInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<StateType>(c, id, 'StateProject');
export const findTagInCache = (c: CacheOrClient, id: string) => findItemInCache<Tag>(c, id, 'Tag');
export const findFolderInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<FolderType>(c, id, 'Folder');
export const findEventInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<EventType>(c, id, 'Event');
export const findVideocallInCache = (c: CacheOrClient, id: string) =>
  findItemInCache<Videocall>(c, id, 'Videocall');

/** A list (a tag with `isSprint`); an ordinary tag is not one. */
export function findSprintInCache(c: CacheOrClient, id: string): Tag | null {
  const tag = findTagInCache(c, id);
  return tag?.isSprint === true ? tag : null;
}

/** Every cached task whose parent is the given task, resolved, in the cache's order. */
export function findSubtasksInCache(c: CacheOrClient, parentId: string): Task[] {
  try {
    const cache = resolveCache(c);
    const store = cache.extract(true) as Record<string, Entry | undefined>;
    const found: Task[] = [];
    for (const [key, entry] of Object.entries(store)) {
      if (!entry || entry.__typename !== 'Task') continue;
      if (idOfStored(entry.parentTask) !== parentId) continue;
      const raw = rawEntry(cache, key);
      if (raw) found.push(resolveEntry(cache, raw, new Set([key])) as unknown as Task);
    }
    return found;
  } catch {
    return [];
  }
}

/** The cached document, or, unless only the cache may answer, the service's copy. */
export async function findDocInCacheOrNot(
  c: CacheOrClient,
  docId: string,
  onlyCache = true,
): Promise<WallType | null> {
  const cached = findDocInCache(c, docId);
  if (cached || onlyCache) return cached;
  if (!('query' in c) || typeof c.query !== 'function') return null;
  try {
    const { data } = await c.query<{ getWall: WallType | null }>({
      query: GET_WALL,
      variables: { id: docId },
    });
    return data?.getWall ?? null;
  } catch (error) {
    console.error('Error querying GET_WALL:', error);
    return null;
  }
}
