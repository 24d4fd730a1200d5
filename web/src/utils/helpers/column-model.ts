import type { ID, StateType, Task, User } from '../../js/types';
import type { DueBucket } from './board-vocabulary';
import { DUEDATE_KEYS } from './board-vocabulary';
import { type ColumnFilters, columnMembers, narrowColumnTasks } from './column-tasks';

/** A column of the board's model with the tasks it shows and how many belong in it. */
export interface ColumnModel extends StateType {
  tasks: Task[];
  /** The column's members among the rows given, before the search and the filter. */
  nTasks: number;
}

/** The column id of the tasks without assignees. */
export const NO_ASSIGNEES_KEY = 'no-assignees';

/** The synthetic columns' icons: the calendar for due dates, the people for assignee sets. */
export const DUEDATE_ICON = 2;
export const ASSIGNEE_ICON = 6;

/**
 * The column of an assignee set: the ids sorted as strings and joined with "-", so that
 * the same people in any order share one column.
 */
export function createAssigneeKey(users: readonly { id?: ID | null }[] | null | undefined): string {
  const ids = (users ?? []).map((user) => user.id).filter((id): id is ID => Boolean(id));
  if (ids.length === 0) return NO_ASSIGNEES_KEY;
  return [...ids].sort().join('-');
}

function localMidnight(now: Date, days: number): string {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days).toISOString();
}

// The day a due-date column stands for, relative to today; "unassigned" has none.
const TARGET_DAYS: Record<DueBucket, number | 'now' | null> = {
  today: 'now',
  next7days: 7,
  overdue: -1,
  later: 14,
  unassigned: null,
};

/**
 * The due-date columns "1"–"5", made fresh for `now`; without `withUnassigned` (columns
 * derived outside the tasks screen) the "No Due Date" column is left out.
 */
export function dueDateColumns(now: Date = new Date(), withUnassigned = true): StateType[] {
  return DUEDATE_KEYS.filter((value) => withUnassigned || value !== 'unassigned').map((value) => {
    const index = DUEDATE_KEYS.indexOf(value) + 1;
    const target = TARGET_DAYS[value];
    const column: StateType = {
      id: String(index),
      value,
      icon: DUEDATE_ICON,
      position: index,
    };
    if (target === 'now') column.date = now.toISOString();
    else if (target !== null) column.date = localMidnight(now, target);
    return column;
  });
}

function firstName(user: Partial<User>): string {
  return user.firstname || user.email || '';
}

/**
 * One column per distinct assignee set, in order of first appearance: its position is the
 * first such task's `positionAsignee`, its title the first names in that task's order.
 * Tasks without a state belong to no column.
 */
export function assigneeColumns(tasks: readonly Task[]): StateType[] {
  const columns = new Map<string, StateType>();
  for (const task of tasks) {
    if (!task.stateProject?.id) continue;
    const key = createAssigneeKey(task.users);
    if (columns.has(key)) continue;
    const users = (task.users ?? []).filter((user) => Boolean(user.id));
    columns.set(key, {
      id: key,
      icon: ASSIGNEE_ICON,
      position: task.positionAsignee ?? 0,
      value: users.length ? users.map(firstName).join(', ') : 'No Assignees',
      users,
      ids: users.map((user) => user.id as ID),
    });
  }
  return [...columns.values()];
}

function isCompletedState(task: Task): boolean {
  return (task.stateProject?.value ?? '').toLowerCase() === 'completed';
}

export interface ColumnModelInput {
  /** A grouping; anything else has no columns. */
  grouping: string | undefined;
  /** The space's states, for the section grouping. */
  states: readonly StateType[];
  /** The rows to place. */
  tasks: readonly Task[];
  filters?: ColumnFilters;
  /** The route's list segment. */
  listId?: string;
  /** Keeps the "No Due Date" column (the tasks screen does). */
  withUnassigned?: boolean;
  now?: Date;
}

/**
 * The columns of a grouping with each one's shown tasks (filtered, searched, ordered) and
 * its member count. Tasks without a state are never placed; in the due-date grouping
 * completed tasks and tasks of no space are left out too.
 */
export function deriveColumnModel({
  grouping,
  states,
  tasks,
  filters,
  listId,
  withUnassigned = true,
  now = new Date(),
}: ColumnModelInput): ColumnModel[] {
  const at = now.getTime();
  switch (grouping ?? 'section') {
    case 'section':
      return states.map((state) => {
        const narrowing = { stateProject: state.id, listId };
        return {
          ...state,
          tasks: narrowColumnTasks(tasks, narrowing, filters, at),
          nTasks: columnMembers(tasks, narrowing, now).length,
        };
      });
    case 'duedate': {
      const placed = tasks.filter((task) => !isCompletedState(task) && Boolean(task.project?.id));
      return dueDateColumns(now, withUnassigned).map((column) => {
        const narrowing = { duedate: column.value, listId };
        return {
          ...column,
          tasks: narrowColumnTasks(placed, narrowing, filters, at),
          nTasks: columnMembers(placed, narrowing, now).length,
        };
      });
    }
    case 'assignee': {
      const members = columnMembers(tasks, { listId }, now);
      const shown = narrowColumnTasks(tasks, { listId }, filters, at);
      // The columns follow the service's order of the filtered tasks, whatever the sort.
      const unsorted = filters
        ? narrowColumnTasks(tasks, { listId }, { ...filters, order: null }, at)
        : shown;
      return assigneeColumns(unsorted).map((column) => ({
        ...column,
        tasks: shown.filter((task) => createAssigneeKey(task.users) === column.id),
        nTasks: members.filter((task) => createAssigneeKey(task.users) === column.id).length,
      }));
    }
    default:
      return [];
  }
}
