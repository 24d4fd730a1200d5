import type { ID, Template, TemplateKind } from '../../js/types';

/** What a template is used as: its own type, else what it holds. */
export function getTemplateKind(
  template: Pick<Template, 'type' | 'tasks' | 'docs' | 'lists' | 'spaces'>,
): TemplateKind {
  if (template.type) return template.type;
  if (template.spaces?.length) return 'space';
  if (template.docs?.length) return 'doc';
  if (template.lists?.length) return 'list';
  if (template.tasks?.length === 1) return 'task';
  return 'list';
}

/** A workflow state as a template keeps it: its name and its state icon. */
export interface SpaceState {
  name: string;
  icon: number;
}

/** A state of a space as the service lists it. */
export interface CurrentState {
  id: ID;
  value?: string | null;
  icon?: number | null;
  position?: number | null;
}

/** The icon a state without one is shown with. */
export const MISSING_STATE_ICON = 6;

export type AlignStep =
  | { kind: 'update'; state: ID; value: string; icon: number; position: number }
  | { kind: 'create'; value: string; icon: number; position: number }
  | { kind: 'delete'; state: ID; value: string };

/** The states sorted as the board shows them; a state without a position counts as 0. */
export function byPosition<T extends { position?: number | null }>(states: readonly T[]): T[] {
  return [...states].sort((a, b) => (a.position ?? 0) - (b.position ?? 0));
}

/**
 * The writes that turn a space's states into the wanted ones, in the order they are sent:
 * the state at each index takes the wanted name, icon and position (1-based), missing ones
 * are created, and the states beyond the wanted count are deleted.
 */
export function planStateAlignment(
  current: readonly CurrentState[],
  wanted: readonly SpaceState[],
): AlignStep[] {
  const sorted = byPosition(current);
  const steps: AlignStep[] = wanted.map((state, index) => {
    const held = sorted[index];
    const position = index + 1;
    return held
      ? { kind: 'update', state: held.id, value: state.name, icon: state.icon, position }
      : { kind: 'create', value: state.name, icon: state.icon, position };
  });
  for (const extra of sorted.slice(wanted.length))
    steps.push({ kind: 'delete', state: extra.id, value: extra.value ?? '' });
  return steps;
}

export interface AlignmentOutcome {
  ok: boolean;
  /** The steps the service took, in order. */
  applied: AlignStep[];
  /** The step it refused; the ones after it were not sent. */
  failed?: AlignStep;
}

/**
 * Sends the steps one after another and stops at the first refusal, so that what was
 * applied is known exactly and nothing after a failure changes the space.
 */
export async function runAlignment(
  steps: readonly AlignStep[],
  send: (step: AlignStep) => Promise<boolean>,
): Promise<AlignmentOutcome> {
  const applied: AlignStep[] = [];
  for (const step of steps) {
    let ok = false;
    try {
      ok = await send(step);
    } catch {
      ok = false;
    }
    if (!ok) return { ok: false, applied, failed: step };
    applied.push(step);
  }
  return { ok: true, applied };
}

/** A step in words, for the message that says how far a save got. */
export function describeStep(step: AlignStep): string {
  if (step.kind === 'create') return `added "${step.value}"`;
  if (step.kind === 'delete') return `removed "${step.value}"`;
  return `set "${step.value}" at ${step.position}`;
}

/** The states a template applies: trimmed names, blank ones dropped. */
export function cleanStates(states: readonly SpaceState[]): SpaceState[] {
  return states
    .map((state) => ({ name: state.name.trim(), icon: state.icon }))
    .filter((state) => state.name !== '');
}
