import type { ID, Length, StateType, Task, TaskPriority, Template } from '../../js/types';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { lengthInput } from '../../utils/helpers/task-edit-variables';

/** One task row of the list dialog; its id is the id the task is created with. */
export interface ListDraft {
  id: ID;
  name: string;
  color?: string;
  priority?: TaskPriority | null;
  length?: Length | null;
  cover?: string | null;
  /** The name of the template task's state, matched against the space's states. */
  sourceStateName?: string;
}

/** The spacing of consecutive drafts, the same step the position calculators leave. */
export const DRAFT_POSITION_STEP = 100;

const comparable = (name: string | null | undefined) => (name ?? '').trim().toLowerCase();

/**
 * The state a draft lands in: the one named like its template task's state (case and
 * surrounding blanks aside), else "backlog", else the first with icon 1, else the first.
 */
export function resolveDraftState(
  states: readonly StateType[],
  sourceStateName?: string,
): StateType | undefined {
  const wanted = comparable(sourceStateName);
  return (
    (wanted ? states.find((state) => comparable(state.value) === wanted) : undefined) ??
    states.find((state) => comparable(state.value) === 'backlog') ??
    states.find((state) => state.icon === 1) ??
    states[0]
  );
}

/**
 * Positions for the drafts in their row order: those already given one keep it, so that a
 * retry sends what the first attempt sent; each new one comes `DRAFT_POSITION_STEP` after
 * everything placed so far, starting at `now`. Distinct and rising, so the rows keep their
 * order in every column.
 */
export function draftPositions(
  ids: readonly ID[],
  kept: ReadonlyMap<ID, number>,
  now: number,
): Map<ID, number> {
  const out = new Map(kept);
  let next = Math.max(now, ...[...kept.values()].map((value) => value + DRAFT_POSITION_STEP));
  for (const id of ids) {
    if (out.has(id)) continue;
    out.set(id, next);
    next += DRAFT_POSITION_STEP;
  }
  return out;
}

/** An empty row. */
export function emptyDraft(): ListDraft {
  return { id: generateCuid(), name: '' };
}

/** One row per task of a list template, each with a new client id. */
export function draftsFromTemplate(template: Pick<Template, 'tasks'>): ListDraft[] {
  return (template.tasks ?? []).map((task: Task) => ({
    id: generateCuid(),
    name: task.name ?? '',
    ...(task.color ? { color: task.color } : {}),
    ...(task.priority != null ? { priority: task.priority } : {}),
    ...(task.length ? { length: lengthInput(task.length) } : {}),
    ...(task.cover ? { cover: task.cover } : {}),
    ...(task.stateProject?.value ? { sourceStateName: task.stateProject.value } : {}),
  }));
}

/** The variables that create one draft in the new list. */
export function draftTaskVariables(
  draft: ListDraft,
  options: { project: ID; list: ID; state?: StateType; position: number },
): Record<string, unknown> & { id: ID; name: string } {
  const { project, list, state, position } = options;
  return {
    id: draft.id,
    name: draft.name.trim(),
    project,
    sprint: list,
    ...(state ? { stateProject: state.id } : {}),
    ...(draft.color ? { color: draft.color } : {}),
    ...(draft.priority != null ? { priority: draft.priority } : {}),
    ...(draft.length ? { length: lengthInput(draft.length) } : {}),
    ...(draft.cover ? { cover: draft.cover } : {}),
    positionSection: position,
    positionAsignee: position,
    positionDuedate: position,
  };
}
