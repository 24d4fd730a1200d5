import type { DateValue, ID } from '../../js/types';
import { dueDateBucket } from '../helpers/due-date-bucket';
import type { VariantArgs } from './variants';

/** The cache writers file deadlines by the board's own due-date rule. */
export { dueDateBucket as dueBucket };

/** A thin reference as a task may carry it: an object with an id, or the bare id. */
type Thin = { id?: ID | null } | ID | null | undefined;

/** What the task rule reads of a task: its merged cache entry, not a partial payload. */
export interface TaskFacts {
  id?: ID;
  name?: string | null;
  isTemplate?: boolean | null;
  deletedAt?: string | null;
  deadline?: DateValue | null;
  project?: Thin;
  stateProject?: Thin;
  parentTask?: Thin;
  users?: readonly Thin[] | null;
}

function thinId(value: Thin): ID | null | undefined {
  if (value === undefined) return undefined;
  if (value === null) return null;
  if (typeof value === 'string') return value;
  return value.id ?? undefined;
}

function sameIdSet(a: readonly string[], b: readonly string[]): boolean {
  if (a.length !== b.length) return false;
  const left = [...a].sort();
  const right = [...b].sort();
  return left.every((id, i) => id === right[i]);
}

/**
 * Whether a task belongs in a stored `getTasksNew` variant, from the variant's own arguments.
 * `sort` and `sortDirection` never matter.
 *
 * The grouping arguments (`stateProject`, `duedate`, `assignees`) must all hold when a variant
 * has several: the home screen's `{duedate: "recently", assignees: [me]}` would otherwise take
 * in every teammate's task, because "recently" holds for any deadline. An `assignees` list,
 * even an empty one (the board's "no assignees" column), counts as given.
 */
export function taskInVariant(task: TaskFacts, args: VariantArgs, now: Date = new Date()): boolean {
  if (task.isTemplate === true) return false;
  if (task.deletedAt !== undefined && task.deletedAt !== null && task.deletedAt !== '') {
    return false;
  }
  if (args.onlyChat === true) return false;

  const project = args.project;
  if (typeof project === 'string' && project !== '') {
    const taskProject = thinId(task.project);
    // A space that is not known yet decides nothing; a known other one (or none) excludes.
    if (taskProject !== undefined && taskProject !== project) return false;
  }

  if (typeof args.name === 'string') {
    const search = args.name.trim().toLowerCase();
    if (!(task.name ?? '').toLowerCase().includes(search)) return false;
  }

  const state = args.stateProject;
  if (typeof state === 'string' && state !== '' && thinId(task.stateProject) !== state) {
    return false;
  }

  // A family's list holds the parent's direct children; a task whose parent is not known is
  // none of them.
  const parent = args.parentTask;
  if (typeof parent === 'string' && parent !== '' && thinId(task.parentTask) !== parent) {
    return false;
  }

  const duedate = args.duedate;
  if (
    typeof duedate === 'string' &&
    duedate !== '' &&
    duedate !== 'recently' &&
    dueDateBucket(task.deadline, now) !== duedate
  ) {
    return false;
  }

  if (Array.isArray(args.assignees)) {
    const wanted = (args.assignees as unknown[]).filter(
      (id): id is string => typeof id === 'string',
    );
    const have = (task.users ?? [])
      .map(thinId)
      .filter((id): id is string => typeof id === 'string');
    if (!sameIdSet(have, wanted)) return false;
  }

  return true;
}
