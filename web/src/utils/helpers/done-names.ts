import type { StateType } from '../../js/types';

/** State names that mean a task is finished. */
export const DONE_NAMES = ['completed', 'complete', 'done', 'finished', 'closed'] as const;

export function isDoneName(value: string | null | undefined): boolean {
  return (DONE_NAMES as readonly string[]).includes((value ?? '').trim().toLowerCase());
}

/**
 * The done column of a space: the first state, by position (missing counts as 0), whose
 * name means finished, else the right-most one.
 */
export function resolveDoneState(
  states: readonly StateType[] | null | undefined,
): StateType | undefined {
  const ordered = [...(states ?? [])].sort((a, b) => (a.position ?? 0) - (b.position ?? 0));
  return ordered.find((state) => isDoneName(state.value)) ?? ordered[ordered.length - 1];
}
