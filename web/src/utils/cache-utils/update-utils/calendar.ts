import { gql } from '@apollo/client';
import type { ApolloCache } from '@apollo/client';
import type { EventType, Task } from '../../../js/types';
import { idOf, inBatch, isRemovalSignal, resolveCache, writeEntity } from '../entity';
import type { CacheOrClient, Payload, RefTypes } from '../entity';
import { forEachVariant, reconcileList } from '../variants';

const EVENT_REF_TYPES: RefTypes = {
  meet: 'Meetingroom',
  author: 'User',
  usersInvited: 'User',
  usersAccepted: 'User',
  usersRejected: 'User',
  project: 'Project',
  team: 'Team',
};

type CalendarInput = (Payload<Task> | Payload<EventType>) & { __typename?: string | null };

/**
 * A task is told from an event by its type name. Without one, an object with a `name` and no
 * `title` is a task: events are titled, tasks named.
 */
function isTaskInput(input: CalendarInput): input is Payload<Task> {
  if (typeof input.__typename === 'string') return input.__typename === 'Task';
  return 'name' in input && !('title' in input);
}

function isoOrNull(value: unknown): string | null {
  if (value === null || value === undefined || value === '') return null;
  const date = value instanceof Date ? value : new Date(value as string);
  return Number.isNaN(date.getTime()) ? null : date.toISOString();
}

function taskRowsOut(cache: ApolloCache<unknown>, taskId: string): void {
  forEachVariant(cache, 'getEventsTasks', ({ value, details }) => {
    if (!Array.isArray(value)) return undefined;
    const list = value as unknown[];
    const next = list.filter(
      (row) => details.readField<unknown>('location', row as never) !== taskId,
    );
    return next.length === list.length ? undefined : next;
  });
}

/** Removes a task's deadline row from every stored calendar list. */
export function removeTaskRows(cache: ApolloCache<unknown>, taskId: string): void {
  taskRowsOut(cache, taskId);
}

const TASK_ROW_FIELDS = gql`
  fragment TaskCalendarRow on Task {
    name
    deadline
    project {
      id
    }
  }
`;

interface TaskRowFields {
  name?: string | null;
  deadline?: string | null;
  project?: { id?: string } | null;
}

function writeTaskRow(cache: ApolloCache<unknown>, task: Payload<Task>): void {
  const taskId = idOf(task.id);
  if (!taskId) return;
  // A partial payload (a rename, say) keeps the row it had: the stored task fills the gaps.
  const stored =
    cache.readFragment<TaskRowFields>({
      id: `Task:${taskId}`,
      fragment: TASK_ROW_FIELDS,
      returnPartialData: true,
    }) ?? {};
  const rawDeadline = 'deadline' in task ? task.deadline : stored.deadline;
  if (rawDeadline === undefined && !isRemovalSignal(task)) return;
  const deadline = isoOrNull(rawDeadline);
  // A task without a deadline, or a deleted one, has no place in the calendar: its row goes
  // instead of staying with empty dates.
  if (deadline === null || isRemovalSignal(task)) {
    taskRowsOut(cache, taskId);
    return;
  }
  const projectId = idOf('project' in task ? task.project : stored.project);
  const title = ('name' in task ? task.name : stored.name) ?? '';
  forEachVariant(cache, 'getEventsTasks', ({ value, details }) => {
    if (!Array.isArray(value)) return undefined;
    const row = {
      __typename: 'EventCalendar',
      calendar: 'tasks',
      description: null,
      location: taskId,
      title,
      start: deadline,
      end: deadline,
      startDate: deadline,
      endDate: deadline,
      recurring: null,
      project: projectId
        ? (details.toReference({ __typename: 'Project', id: projectId }, true) ?? null)
        : null,
    };
    const list = value as unknown[];
    const at = list.findIndex(
      (item) => details.readField<unknown>('location', item as never) === taskId,
    );
    if (at < 0) return [...list, row];
    const next = list.slice();
    next[at] = row;
    return next;
  });
}

function writeEvent(cache: ApolloCache<unknown>, event: Payload<EventType>): void {
  const id = idOf(event.id);
  if (!id) return;
  const ref = writeEntity(cache, event.__typename ?? 'Event', event, EVENT_REF_TYPES);
  if (!ref) return;
  // Always a member; a soft-deleted event is hidden by the lists' read filter.
  forEachVariant(cache, 'getEvents', ({ value }) => {
    if (!Array.isArray(value)) return undefined;
    return reconcileList(value, ref, id, true, 'front');
  });
}

/** The calendar writer: a task's deadline row in `getEventsTasks`, or an event in `getEvents`. */
export function updateEventCache(c: CacheOrClient, input: CalendarInput): void {
  if (!input) return;
  const cache = resolveCache(c);
  inBatch(cache, 'event', () => {
    if (isTaskInput(input)) writeTaskRow(cache, input);
    else writeEvent(cache, input);
  });
}
