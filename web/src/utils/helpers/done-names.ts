import type { ID, StateType } from '../../js/types';

/** State names that mean a task is finished. */
export const DONE_NAMES = ['completed', 'complete', 'done', 'finished', 'closed'] as const;

export function isDoneName(value: string | null | undefined): boolean {
  return (DONE_NAMES as readonly string[]).includes((value ?? '').trim().toLowerCase());
}

type StateRef = Pick<StateType, 'id'> & Partial<Pick<StateType, 'value' | 'position'>>;

/** The states in column order; a missing position counts as 0, ties keep their given order. */
export function statesInOrder<T extends StateRef>(states: readonly T[]): T[] {
  return states
    .map((state, index) => ({ state, index }))
    .sort((a, b) => (a.state.position ?? 0) - (b.state.position ?? 0) || a.index - b.index)
    .map(({ state }) => state);
}

/** A space's done column: the first state named as done in column order, else the right-most. */
export function resolveDoneState<T extends StateRef>(
  states: readonly T[] | null | undefined,
): T | undefined {
  if (!states || states.length === 0) return undefined;
  const ordered = statesInOrder(states);
  return ordered.find((state) => isDoneName(state.value)) ?? ordered[ordered.length - 1];
}

/**
 * The done column that decides whether a move into `targetStateId` completes a task: the
 * board's on screen when it shows that state, else the task's space's (none while uncached).
 */
export function lookupDoneColumn<T extends StateRef>(
  targetStateId: ID | null | undefined,
  boardStates: readonly T[] | null | undefined,
  spaceStates: readonly T[] | null | undefined,
): T | undefined {
  if (targetStateId && boardStates?.some((state) => state.id === targetStateId)) {
    return resolveDoneState(boardStates);
  }
  return resolveDoneState(spaceStates);
}

/** Whether a state is done: named as done, or the done column itself. */
export function isDoneState(
  state: Partial<StateRef> | null | undefined,
  doneColumn: Pick<StateRef, 'id'> | null | undefined,
): boolean {
  if (!state) return false;
  if (isDoneName(state.value)) return true;
  return !!state.id && state.id === doneColumn?.id;
}

export interface CompletionChange {
  /** The state the change sets; none when it sets no state. */
  targetStateId: ID | null | undefined;
  /** The target state as known (its name), if known. */
  targetState?: Partial<StateRef> | null;
  /** The task's current state as cached. */
  currentState?: Partial<StateRef> | null;
  /** The done column of the lookup. */
  doneColumn?: Pick<StateRef, 'id'> | null;
}

/** Whether a change completes the task, which decides the celebration. */
export function becomesCompleted({
  targetStateId,
  targetState,
  currentState,
  doneColumn,
}: CompletionChange): boolean {
  if (!targetStateId) return false;
  if (currentState?.id === targetStateId) return false;
  if (isDoneName(targetState?.value)) return !isDoneName(currentState?.value);
  return !!doneColumn && doneColumn.id === targetStateId;
}
