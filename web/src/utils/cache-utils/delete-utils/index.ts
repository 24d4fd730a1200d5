import { isReference } from '@apollo/client';
import type { ApolloCache } from '@apollo/client';
import { inBatch, logWriterError, resolveCache } from '../entity';
import type { CacheOrClient } from '../entity';
import { removeTaskRows } from '../update-utils/calendar';
import { forEachVariant, idOfStored } from '../variants';

/**
 * Removes every entry with the id from every stored variant of a root list field; with a type
 * name, also drops that entry, and the entries the lists held for the id (a space stored as
 * an "Invitation", say); then collects what nothing reaches.
 */
export function removeItemFromCache(
  c: CacheOrClient,
  itemId: string,
  fieldName: string,
  typename?: string,
): void {
  if (!itemId) return;
  const cache = resolveCache(c);
  inBatch(cache, fieldName, () => {
    const removedRefs = new Set<string>();
    forEachVariant(cache, fieldName, ({ value }) => {
      if (!Array.isArray(value)) return undefined;
      const list = value as unknown[];
      const next = list.filter((item) => {
        if (idOfStored(item) !== itemId) return true;
        if (isReference(item)) removedRefs.add(item.__ref);
        return false;
      });
      return next.length === list.length ? undefined : next;
    });
    if (typename) {
      cache.evict({ id: `${typename}:${itemId}` });
      for (const ref of removedRefs) cache.evict({ id: ref });
    }
    cache.gc();
  });
}

export const removeTaskFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getTasksNew', 'Task');
export const removeFileFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getFiles', 'File');
export const removeDocFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getWalls', 'Wall');
export const removeFolderFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getFolders', 'Folder');
export const removeProjectFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getProjects', 'Project');
export const removeTagFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getTags', 'Tag');
export const removeMessageFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getMessages', 'Message');
export const removeEventFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getEvents', 'Event');
export const removeAiConversationFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getAiConversations', 'ConversationAi');
/** A state's entry goes with the collection once nothing refers to it. */
export const removeStateFromCache = (c: CacheOrClient, id: string) =>
  removeItemFromCache(c, id, 'getStatesProject');

/** Removes a task and its direct subtasks from every task list; drops the task's entry. */
export function removeTaskWithSubtasksFromCache(c: CacheOrClient, taskId: string): void {
  if (!taskId) return;
  const cache = resolveCache(c);
  inBatch(cache, 'task', () => {
    forEachVariant(cache, 'getTasksNew', ({ value, details }) => {
      if (!Array.isArray(value)) return undefined;
      const list = value as unknown[];
      const next = list.filter((item) => {
        if (idOfStored(item) === taskId) return false;
        const parent = details.readField<unknown>('parentTask', item as never);
        return idOfStored(parent) !== taskId;
      });
      return next.length === list.length ? undefined : next;
    });
    cache.evict({ id: `Task:${taskId}` });
    cache.gc();
  });
}

/** Removes a task's deadline row from every stored calendar list. */
export function removeTaskEventFromCache(c: CacheOrClient, taskId: string): void {
  if (!taskId) return;
  const cache = resolveCache(c);
  inBatch(cache, 'calendar', () => removeTaskRows(cache, taskId));
}

/** Drops a reaction and takes it off every loaded message that shows it. */
export function removeReactionCache(c: CacheOrClient, reactionId: string): void {
  if (!reactionId) {
    console.warn('removeReactionCache: no reaction id given');
    return;
  }
  const cache: ApolloCache<unknown> = resolveCache(c);
  try {
    cache.batch({
      update: () => {
        const messages = new Set<string>();
        forEachVariant(cache, 'getMessages', ({ value }) => {
          if (Array.isArray(value)) {
            for (const item of value as unknown[]) if (isReference(item)) messages.add(item.__ref);
          }
          return undefined;
        });
        for (const message of messages) {
          cache.modify({
            id: message,
            fields: {
              reactions(value: unknown) {
                if (!Array.isArray(value)) return value;
                const list = value as unknown[];
                const next = list.filter((r) => idOfStored(r) !== reactionId);
                return next.length === list.length ? list : next;
              },
            },
          });
        }
        cache.evict({ id: `Reaction:${reactionId}` });
        cache.gc();
      },
    });
  } catch (error) {
    logWriterError('reaction', error);
  }
}
