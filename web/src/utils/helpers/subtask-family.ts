import type { DateValue, ID, Length, Task } from '../../js/types';
import { findHighestPosition, planNewPosition, sortSubtasks } from './positions';
import { ancestorIds } from './task-lineage';

/** What the walk to the top of a tree reads of a task. */
export interface LineageRow {
  id: ID;
  parentTask?: { id: ID } | null;
}

/**
 * The top-level task of `taskId`'s tree among the known `rows`: its parent's parent and so on
 * until a task without a parent. A parent that is not among the rows ends the walk at the last
 * known task, and so does a loop; undefined when the task itself is not known.
 */
export function findRoot<T extends LineageRow>(taskId: ID, rows: readonly T[]): T | undefined {
  const byId = new Map(rows.map((row) => [row.id, row]));
  const start = byId.get(taskId);
  if (!start) return undefined;
  const above = ancestorIds(taskId, start.parentTask?.id ?? null, (id) =>
    byId.has(id) ? (byId.get(id)!.parentTask?.id ?? null) : undefined,
  );
  for (let i = above.length - 1; i >= 0; i -= 1) {
    const row = byId.get(above[i]!);
    if (row) return row;
  }
  return start;
}

/**
 * The parent the walk still has to read before it knows the top: the parent of the last
 * known task when that parent is not known yet, else undefined.
 */
export function missingAncestor(taskId: ID, rows: readonly LineageRow[]): ID | undefined {
  const top = findRoot(taskId, rows);
  const parent = top?.parentTask?.id;
  if (!parent || rows.some((row) => row.id === parent)) return undefined;
  return parent;
}

/** The direct children of `rootId` in the panel's order. */
export function sortedChildren<T extends Task>(rootId: ID, rows: readonly T[]): T[] {
  return rows
    .filter((row) => row.parentTask?.id === rootId && row.id !== rootId)
    .sort(sortSubtasks);
}

const NO_LENGTH: Length = { hours: 0, days: 0, weeks: 0 };

/** The `SetTask` variables of a new subtask named `name` at the bottom of `root`'s subtasks. */
export interface NewSubtaskVariables {
  id: ID;
  name: string;
  stateProject: ID | null;
  positionSection: number;
  positionDuedate: number;
  positionAsignee: number;
  deadline: DateValue | null;
  project: ID | null;
  length: Length;
  color: string;
  parentTask: ID;
  users: ID[];
  isTemplate: boolean;
}

/**
 * A new subtask of `root`: in every board grouping one place after the highest of the current
 * subtasks (1 for the first), with the root's state, deadline, space and template flag, assigned
 * to the current user.
 */
export function newSubtaskVariables(
  root: Pick<Task, 'id' | 'stateProject' | 'deadline' | 'project' | 'isTemplate'>,
  subtasks: readonly Task[],
  userId: ID | null | undefined,
  clientId: ID,
  colour: string,
  name: string,
): NewSubtaskVariables {
  const next = (key: 'positionSection' | 'positionDuedate' | 'positionAsignee') =>
    findHighestPosition(subtasks, key) + 1;
  return {
    id: clientId,
    name,
    stateProject: root.stateProject?.id ?? null,
    positionSection: next('positionSection'),
    positionDuedate: next('positionDuedate'),
    positionAsignee: next('positionAsignee'),
    deadline: root.deadline ?? null,
    project: root.project?.id ?? null,
    length: { ...NO_LENGTH },
    color: colour,
    parentTask: root.id,
    users: userId ? [userId] : [],
    isTemplate: root.isTemplate === true,
  };
}

/** One subtask's new `userPosition`. */
export interface SubtaskPosition {
  id: ID;
  position: number;
}

/**
 * The positions a drop of the subtask at `from` onto `to` writes, both indexes into `shown`
 * (the subtasks as the panel lists them): the moved one first, then any neighbours whose
 * gap was used up and which are spaced again with it. Nothing for a drop in place.
 */
export function subtaskMoves(
  shown: readonly Pick<Task, 'id' | 'userPosition'>[],
  from: number,
  to: number,
): SubtaskPosition[] {
  if (from === to || from < 0 || from >= shown.length || to < 0 || to >= shown.length) return [];
  // The calculator breaks equal positions by id; keyed by the shown index, its order is the
  // panel's, whose ties go by creation time.
  const key = (i: number) => String(i).padStart(8, '0');
  const items = shown.map((task, i) => ({ id: key(i), userPosition: task.userPosition }));
  const { position, renumbered } = planNewPosition(items, from, to, 'userPosition');
  const idAt = (k: string) => shown[Number(k)]!.id;
  return [
    { id: shown[from]!.id, position },
    ...renumbered.map((entry) => ({ id: idAt(String(entry.id)), position: entry.position })),
  ];
}
