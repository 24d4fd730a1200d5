import { isReference } from '@apollo/client';
import type { ApolloCache, Reference } from '@apollo/client';
import type { ReadFieldFunction } from '../variants';
import type { Task } from '../../../js/types';
import {
  dropEntity,
  entityExists,
  idOf,
  inBatch,
  isRemovalSignal,
  resolveCache,
  writeEntity,
} from '../entity';
import type { CacheOrClient, Payload, RefTypes } from '../entity';
import { taskInVariant } from '../task-rule';
import type { TaskFacts } from '../task-rule';
import {
  forEachVariant,
  idOfStored,
  indexOfEntity,
  reconcileList,
  removeFromList,
} from '../variants';

/** Every nested entity of a task is stored as a reference, typed here when a payload omits it. */
export const TASK_REF_TYPES: RefTypes = {
  project: 'Project',
  stateProject: 'StateProject',
  state: 'StateProject',
  sprint: 'Tag',
  tags: 'Tag',
  users: 'User',
  followers: 'User',
  author: 'User',
  parentTask: 'Task',
  subtasks: 'Task',
  files: 'File',
  trackingTimes: 'TrackingTime',
  timeEntries: 'TrackingTime',
  wall: 'Wall',
};

export type TaskPayload = Payload<Task>;

/** The merged entry as the task rule reads it: ids of the nested entities, plain scalars. */
function taskFacts(readField: ReadFieldFunction, ref: Reference): TaskFacts {
  const scalar = <T>(name: string) => readField<unknown>(name, ref) as T | undefined;
  const thin = (name: string) => {
    const value = readField<unknown>(name, ref);
    if (value === undefined) return undefined;
    return value === null ? null : (idOfStored(value) ?? null);
  };
  const users = readField<unknown>('users', ref);
  return {
    id: scalar<string>('id'),
    name: scalar<string | null>('name'),
    isTemplate: scalar<boolean | null>('isTemplate'),
    deletedAt: scalar<string | null>('deletedAt'),
    deadline: scalar<string | null>('deadline'),
    project: thin('project'),
    stateProject: thin('stateProject'),
    parentTask: thin('parentTask'),
    users: Array.isArray(users) ? users.map((u) => idOfStored(u) ?? null) : undefined,
  };
}

/** Sets `totalTrackedTime` to the sum of the stored time entries' seconds. */
function writeTotalTrackedTime(cache: ApolloCache<unknown>, ref: Reference): void {
  let total: number | undefined;
  cache.modify({
    id: ref.__ref,
    fields: {
      trackingTimes(value: unknown, { readField }) {
        if (Array.isArray(value)) {
          total = (value as unknown[]).reduce<number>((sum, entry) => {
            const duration = isReference(entry)
              ? readField<unknown>('duration', entry)
              : (entry as { duration?: unknown } | null)?.duration;
            return sum + (typeof duration === 'number' ? duration : 0);
          }, 0);
        }
        return value;
      },
    },
    broadcast: false,
  });
  if (total === undefined) return;
  const id = ref.__ref.slice(ref.__ref.indexOf(':') + 1);
  writeEntity(cache, 'Task', { id, totalTrackedTime: total });
}

/**
 * The task writer: writes the task, then puts it into, keeps it in or takes it out of every
 * stored task list by that list's own arguments, and points `getTask` at it.
 */
export function updateTaskCache(c: CacheOrClient, task: TaskPayload, now: Date = new Date()): void {
  const id = idOf(task?.id);
  if (!id) {
    console.warn('updateTaskCache: a task without id changes nothing', task);
    return;
  }
  const cache = resolveCache(c);
  inBatch(cache, 'task', () => {
    const typename = 'Task';
    if (isRemovalSignal(task)) {
      // Out of every list, the chat-only one too: a deleted task has no conversation left.
      forEachVariant(cache, 'getTasksNew', ({ value }) => removeFromList(value, id));
      dropEntity(cache, `${typename}:${id}`);
      return;
    }
    const ref = writeEntity(cache, typename, task, TASK_REF_TYPES);
    if (!ref) return;
    if (Array.isArray(task.trackingTimes)) writeTotalTrackedTime(cache, ref);

    let facts: TaskFacts | undefined;
    forEachVariant(cache, ['getTasksNew', 'getTask'], ({ fieldName, args, value, details }) => {
      if (fieldName === 'getTask') {
        if (args.id !== id) return undefined;
        return isReference(value) && value.__ref === ref.__ref ? undefined : ref;
      }
      // The chat list is the service's own view of tasks with a conversation; a message
      // sent in a task must never take the task out of it.
      if (args.onlyChat === true) return undefined;
      facts ??= taskFacts(details.readField, ref);
      return reconcileList(value, ref, id, taskInVariant(facts, args, now), 'end');
    });
  });
}

/** Appends a template subtask to its parent's `subtasks`, once. */
export function updateTemplateCache(c: CacheOrClient, task: TaskPayload): void {
  const id = idOf(task?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'template', () => {
    const ref = writeEntity(cache, 'Task', task, TASK_REF_TYPES);
    const parentId = idOf(task.parentTask);
    if (!ref || !parentId || parentId === id) return;
    let seen = false;
    cache.modify({
      id: `Task:${parentId}`,
      fields: {
        subtasks(value: unknown) {
          seen = true;
          if (!Array.isArray(value)) return value;
          const list = value as unknown[];
          return indexOfEntity(list, ref, id) >= 0 ? list : [...list, ref];
        },
      },
    });
    // A parent stored without a subtask list gets one holding this subtask.
    if (!seen && entityExists(cache, 'Task', parentId)) {
      writeEntity(cache, 'Task', { id: parentId, subtasks: [{ __typename: 'Task', id }] });
    }
  });
}
