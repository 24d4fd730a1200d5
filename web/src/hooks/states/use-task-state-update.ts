import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { UPDATE_STATE, UPDATE_STATES } from '../../js/queries/states';
import type { ID, StateType } from '../../js/types';

export interface StateUpdateVariables {
  state: ID;
  value?: string;
  icon?: number;
  position?: number;
}

/** Whether the service took a state change, with its answer or the transport's error text. */
export interface StateWriteResult {
  ok: boolean;
  state?: StateType | null;
  error?: string;
}

export interface TaskStateUpdate {
  /** Renames, re-icons or moves one state; the cached state follows the answer. */
  updateState: (options: { variables: StateUpdateVariables }) => Promise<StateWriteResult>;
  /** Sends a space's column order as it stands: the ids with their new positions. */
  updateTaskStatesPositions: (ids: ID[], positions: number[]) => Promise<{ ok: boolean }>;
}

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function useTaskStateUpdate(): TaskStateUpdate {
  const [sendState] = useMutation<{ updateState: StateType | null }>(UPDATE_STATE, {
    errorPolicy: 'all',
  });
  const [sendStates] = useMutation<{ updateStates: boolean | null }>(UPDATE_STATES, {
    errorPolicy: 'all',
  });

  const updateState = useCallback<TaskStateUpdate['updateState']>(
    async ({ variables }) => {
      try {
        const { data, errors } = await sendState({ variables });
        const error = errors?.[0]?.message;
        const state = data?.updateState ?? null;
        if (error !== undefined || !state) return { ok: false, state, error };
        return { ok: true, state };
      } catch (error) {
        return { ok: false, error: errorText(error) };
      }
    },
    [sendState],
  );

  const updateTaskStatesPositions = useCallback<TaskStateUpdate['updateTaskStatesPositions']>(
    async (ids, positions) => {
      try {
        const { data, errors } = await sendStates({ variables: { ids, positions } });
        return { ok: !errors?.length && data?.updateStates === true };
      } catch {
        return { ok: false };
      }
    },
    [sendStates],
  );

  return { updateState, updateTaskStatesPositions };
}
