import type { ID, StateType } from '../../../../js/types';

/**
 * The state after the current one in list order, the first after the last, and the first
 * when there is no current state or it is not in the list. Found by id: several states may
 * share a name.
 */
export function nextState(
  states: readonly StateType[],
  currentId: ID | null | undefined,
): StateType | undefined {
  if (states.length === 0) return undefined;
  const index = currentId ? states.findIndex((state) => state.id === currentId) : -1;
  return states[(index + 1) % states.length];
}
