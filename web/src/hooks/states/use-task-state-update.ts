import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { GET_STATES_PROJECT, UPDATE_STATE, UPDATE_STATES } from '../../js/queries';
import type { ID, StateType } from '../../js/types';
import { useParams } from '../use-params';

export interface StateUpdateVariables {
  state: ID;
  value?: string;
  /** The encoded icon number. */
  icon?: number;
  /** A whole number. */
  position?: number;
}

/** Whether the service took a column change, and its error text when it did not. */
export interface StateWriteResult {
  ok: boolean;
  /** The service's answer, where the change answers one. */
  state?: StateType | null;
  error?: string;
}

export interface TaskStateUpdateState {
  /** Renames a column, changes its icon or its place; answers once the service has. */
  updateState: (options: { variables: StateUpdateVariables }) => Promise<StateWriteResult>;
  /** Sends the columns' new whole-number positions, index by index; changes no cache. */
  updateTaskStatesPositions: (ids: ID[], positions: number[]) => Promise<StateWriteResult>;
}

// A column as the state queries select it.
type StateEntry = Pick<StateType, 'id' | 'value' | 'icon' | 'position'>;

function failure(error: unknown): StateWriteResult {
  return { ok: false, error: error instanceof Error ? error.message : String(error) };
}

export function useTaskStateUpdate(): TaskStateUpdateState {
  const { project } = useParams();
  const [sendState] = useMutation<{ updateState: StateEntry | null }, StateUpdateVariables>(
    UPDATE_STATE,
    {
      errorPolicy: 'all',
      update: (cache, { data, errors }) => {
        const changed = data?.updateState;
        // A refused change may still carry partial data, which must not reach the list.
        if (errors?.length || !changed?.id || !project) return;
        // Only the open space's list: the board of all spaces has no state list of its own.
        cache.updateQuery<{ getStatesProject: StateEntry[] | null }>(
          { query: GET_STATES_PROJECT, variables: { project } },
          (stored) =>
            stored?.getStatesProject
              ? {
                  getStatesProject: stored.getStatesProject.map((state) =>
                    state.id === changed.id ? { ...state, ...changed } : state,
                  ),
                }
              : undefined,
        );
      },
    },
  );
  const [sendPositions] = useMutation<
    { updateStates: boolean | null },
    { ids: ID[]; positions: number[] }
  >(UPDATE_STATES, { errorPolicy: 'all' });

  const updateState = useCallback(
    async ({ variables }: { variables: StateUpdateVariables }): Promise<StateWriteResult> => {
      try {
        const { data, errors } = await sendState({ variables });
        const error = errors?.[0]?.message;
        if (error !== undefined || !data?.updateState) return { ok: false, error };
        return { ok: true };
      } catch (error) {
        return failure(error);
      }
    },
    [sendState],
  );

  const updateTaskStatesPositions = useCallback(
    async (ids: ID[], positions: number[]): Promise<StateWriteResult> => {
      try {
        const { data, errors } = await sendPositions({ variables: { ids, positions } });
        const error = errors?.[0]?.message;
        if (error !== undefined || data?.updateStates !== true) return { ok: false, error };
        return { ok: true };
      } catch (error) {
        return failure(error);
      }
    },
    [sendPositions],
  );

  return { updateState, updateTaskStatesPositions };
}
