import type { ID, StateType, Task } from '../../js/types';
import type { Grouping } from './board-vocabulary';
import { dueDateBucket } from './due-date-bucket';
import { filterItems, type ItemFilters } from './filter-items';
import { sortItems, type ItemOrder } from './sort-items';

/** Rows of every column page, and of the space-wide list. */
export const TASKS_PAGE_SIZE = 10;

/** The list segment that keeps the tasks outside every list. */
export const UNASSIGNED_LIST = 'unassigned';

/**
 * One board column as its task query sees it: the id it publishes its rows under and the
 * grouping variable it sends (`stateProject` in the section grouping, `duedate` in the
 * due-date grouping, `assignees` in the assignee grouping). A list that is no board column,
 * such as the home screen's recent work, has no id and publishes nothing.
 */
export interface TaskColumn {
  id?: ID;
  stateProject?: ID;
  /** A due bucket, or "recently" for the viewer's recent work. */
  duedate?: string;
  /** The exact assignee set; an empty list is the column of tasks without assignees. */
  assignees?: readonly ID[];
}

/** The query descriptor of a column of the board's model in a grouping. */
export function taskColumnOf(
  grouping: Grouping,
  column: Pick<StateType, 'id' | 'value' | 'ids'>,
): TaskColumn {
  switch (grouping) {
    case 'section':
      return { id: column.id, stateProject: column.id };
    case 'duedate':
      return { id: column.id, duedate: column.value };
    case 'assignee':
      return { id: column.id, assignees: column.ids ?? [] };
  }
}

/** The display settings a column reads; `grid` true is the board, whose collapsed columns never load. */
export type ColumnFilters = ItemFilters &
  ItemOrder & { search?: string | null; grid?: boolean | null };

/** What a column narrows its answer by on the client. */
export interface TaskNarrowing {
  stateProject?: ID;
  /** The route's list segment: a list id, or "unassigned". */
  listId?: string;
  duedate?: string;
}

/**
 * The rows that belong in a column before the display settings apply: with a state, of the
 * column's state, of the route's list segment, in the column's due bucket. A column counts
 * these as its tasks.
 */
export function columnMembers<T extends Task>(
  rows: readonly T[],
  { stateProject, listId, duedate }: TaskNarrowing,
  now: Date = new Date(),
): T[] {
  return rows.filter((task) => {
    const state = task.stateProject?.id;
    if (!state) return false;
    if (stateProject && state !== stateProject) return false;
    if (listId) {
      const list = task.sprint?.id;
      if (listId === UNASSIGNED_LIST ? Boolean(list) : list !== listId) return false;
    }
    if (duedate && duedate !== 'recently' && dueDateBucket(task.deadline, now) !== duedate) {
      return false;
    }
    return true;
  });
}

/**
 * What a column shows: its members that pass the filter and the search, in the settings'
 * order when they name one (a stable sort, so equal tasks keep the service's order).
 */
export function narrowColumnTasks<T extends Task>(
  rows: readonly T[],
  narrowing: TaskNarrowing,
  filters?: ColumnFilters,
  now: number = Date.now(),
): T[] {
  const members = columnMembers(rows, narrowing, new Date(now));
  if (!filters) return members;
  const search = (filters.search ?? '').trim().toLowerCase();
  const shown = members.filter(
    (task) =>
      filterItems(task, filters, { now }) && (task.name ?? '').toLowerCase().includes(search),
  );
  if (filters.order) shown.sort((a, b) => sortItems(a, b, filters));
  return shown;
}

/**
 * A card let go in a new place, drawn there from the drop on: the write that moves it in the
 * cache waits for the next paint, so the card must not wait for it.
 */
export interface PendingDrop {
  taskId: ID;
  /** The column it left and the one it was let go in (the same for a reorder). */
  from: ID;
  to: ID;
  /** Its index among the target column's shown cards without it. */
  index: number;
  /** Its row as the source column listed it, with the new position. */
  row: Task;
}

/**
 * A column's shown tasks with the drops not yet in the cache: a card that left it is gone,
 * a card let go in it stands at its drop index. Once the cache holds a move, its row (newer
 * than the drop's) is the one placed.
 */
export function withPendingDrops<T extends Task>(
  columnId: ID | undefined,
  tasks: T[],
  drops: readonly PendingDrop[],
): T[] {
  let shown = tasks;
  for (const drop of drops) {
    if (drop.from !== columnId && drop.to !== columnId) continue;
    const listed = shown.find((task) => task.id === drop.taskId);
    shown = shown.filter((task) => task.id !== drop.taskId);
    if (drop.to !== columnId) continue;
    shown.splice(Math.min(Math.max(drop.index, 0), shown.length), 0, listed ?? (drop.row as T));
  }
  return shown;
}
