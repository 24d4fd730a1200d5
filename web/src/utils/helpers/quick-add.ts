import type { DateValue, ID, StateType, Task } from '../../js/types';
import type { Grouping } from './board-vocabulary';
import { UNASSIGNED_LIST } from './column-tasks';
import { type BoardPositionKey, findLowestPosition } from './positions';

export interface QuickAddInput {
  /** The client's id for the new task. */
  id: ID;
  name: string;
  grouping: Grouping;
  /** The column the task is added to. */
  column: Pick<StateType, 'id' | 'value' | 'ids'>;
  /** The tasks the column shows now. */
  shown: readonly Pick<Task, BoardPositionKey>[];
  /** The board's first section state, for groupings other than the section one. */
  firstStateId?: ID;
  /** The route's space, else the personal space. */
  projectId?: ID;
  /** The route's list segment. */
  listId?: string;
  currentUserId?: ID;
  color: string;
  now: Date;
}

export interface QuickAddVariables {
  id: ID;
  name: string;
  stateProject?: ID;
  positionSection: number;
  positionDuedate: number;
  positionAsignee: number;
  deadline?: DateValue;
  sprint?: ID;
  project?: ID;
  length: { hours: number; days: number; weeks: number };
  users: ID[];
  color: string;
}

/**
 * A place above every card the column shows: one less than the lowest position, an empty
 * column (or one of unpositioned cards) counting as 0. Zero means unpositioned, so where one
 * less would be 0 the step goes on past it to -1.
 */
export function topPosition(shown: readonly object[], key: BoardPositionKey): number {
  const below = findLowestPosition(shown, key) - 1;
  return below === 0 ? -1 : below;
}

function localMidnight(now: Date, days: number): Date {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days);
}

/**
 * The deadline a due-date column gives a new task: now for "today", local midnight seven days
 * ahead, a day back, fourteen days ahead for the others; none for "No Due Date".
 */
export function dueColumnDate(bucket: string | undefined, now: Date): Date | undefined {
  switch (bucket) {
    case 'today':
      return new Date(now.getTime());
    case 'next7days':
      return localMidnight(now, 7);
    case 'overdue':
      return localMidnight(now, -1);
    case 'later':
      return localMidnight(now, 14);
    default:
      return undefined;
  }
}

/** What the quick add of one column sends to create a task from its name. */
export function quickAddVariables(input: QuickAddInput): QuickAddVariables {
  const { grouping, column, shown } = input;
  const variables: QuickAddVariables = {
    id: input.id,
    name: input.name,
    positionSection: topPosition(shown, 'positionSection'),
    positionDuedate: topPosition(shown, 'positionDuedate'),
    positionAsignee: topPosition(shown, 'positionAsignee'),
    length: { hours: 0, days: 0, weeks: 0 },
    users:
      grouping === 'assignee'
        ? [...(column.ids ?? [])]
        : input.currentUserId
          ? [input.currentUserId]
          : [],
    color: input.color,
  };
  const state = grouping === 'section' ? column.id : input.firstStateId;
  if (state) variables.stateProject = state;
  if (grouping === 'duedate') {
    const deadline = dueColumnDate(column.value, input.now);
    if (deadline) variables.deadline = deadline.toISOString();
  }
  if (input.listId && input.listId !== UNASSIGNED_LIST) variables.sprint = input.listId;
  if (input.projectId) variables.project = input.projectId;
  return variables;
}
