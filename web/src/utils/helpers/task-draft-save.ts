import type { EdiTaskVariables, ID, Task, TrackingTime } from '../../js/types';
import { editVariables } from './task-edit-variables';

/**
 * The `EdiTask` variables of one change of the task dialog, or null when it changes nothing
 * the edit carries. References go by id; a list set to null is sent as null (taken off its
 * list). A new space goes as `newproject`, the field the service moves a task on; a state left
 * empty is not sent, since the space's default state is saved right after. The description and
 * the time entries have writes of their own.
 */
export function toEdiTaskVariables(update: Partial<Task>, taskId: ID): EdiTaskVariables | null {
  const id = update.id ?? taskId;
  const variables = editVariables(id, update);
  if ('project' in update) {
    delete variables.project;
    if (update.project?.id) variables.newproject = update.project.id;
  }
  if (variables.stateProject === null) delete variables.stateProject;
  return Object.keys(variables).length > 1 ? variables : null;
}

export interface TimeEntryDiff {
  added: TrackingTime[];
  removed: TrackingTime[];
}

/**
 * The entries to send when a task's list of time entries becomes `next`, compared by id with
 * the list the task holds now (`saved`, which shows an entry being sent already).
 */
export function diffTimeEntries(
  saved: readonly TrackingTime[] | null | undefined,
  next: readonly TrackingTime[] | null | undefined,
): TimeEntryDiff {
  const before = saved ?? [];
  const after = next ?? [];
  const had = new Set(before.map((entry) => entry.id));
  const has = new Set(after.map((entry) => entry.id));
  return {
    added: after.filter((entry) => !had.has(entry.id)),
    removed: before.filter((entry) => !has.has(entry.id)),
  };
}
