import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { UPDATE_SUBTASK_POSITION } from '../../js/queries';
import type { ID, Task } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { subtaskMoves } from '../../utils/helpers/subtask-family';

export interface SubtaskMoveResult {
  ok: boolean;
  error?: string;
}

export interface SubtaskPositionState {
  /**
   * Moves the subtask at `from` of `shown` (the subtasks as the panel lists them) to `to`.
   * The new order shows at once; a refusal puts the old one back and says so.
   */
  moveSubtask: (
    shown: readonly Pick<Task, 'id' | 'userPosition'>[],
    from: number,
    to: number,
  ) => Promise<SubtaskMoveResult>;
}

type MoveData = { updateSubtaskPosition: boolean | null };
type MoveVariables = { task: ID; position: number };

export function useSubtaskPosition(): SubtaskPositionState {
  const { t } = useTranslation();
  const [mutate] = useMutation<MoveData, MoveVariables>(UPDATE_SUBTASK_POSITION, {
    errorPolicy: 'all',
    fetchPolicy: 'no-cache',
    // This hook shows its own toast for every failure, a lost connection too.
    context: { silentError: true },
  });

  const send = useCallback(
    async (variables: MoveVariables): Promise<SubtaskMoveResult> => {
      try {
        const answer = await mutate({
          variables,
          optimisticResponse: { updateSubtaskPosition: true },
          // Runs for the optimistic answer and for the service's: a refusal writes nothing,
          // and dropping the optimistic layer then restores the old position.
          update: (cache, result) => {
            if (result.errors?.length || result.data?.updateSubtaskPosition !== true) return;
            cache.modify({
              id: cache.identify({ __typename: 'Task', id: variables.task }),
              fields: { userPosition: () => variables.position },
            });
          },
        });
        if (!answer.errors?.length && answer.data?.updateSubtaskPosition === true) {
          return { ok: true };
        }
        const refusal = answer.errors?.map((e) => e.message).join('\n');
        return { ok: false, error: refusal || 'The service refused the move' };
      } catch (error) {
        return { ok: false, error: error instanceof Error ? error.message : String(error) };
      }
    },
    [mutate],
  );

  const moveSubtask = useCallback<SubtaskPositionState['moveSubtask']>(
    async (shown, from, to) => {
      const moves = subtaskMoves(shown, from, to);
      if (moves.length === 0) return { ok: true };
      const results = await Promise.all(
        moves.map((move) => send({ task: move.id, position: move.position })),
      );
      const failed = results.find((result) => !result.ok);
      if (!failed) return { ok: true };
      dispatchToast({
        variant: 'error',
        title: t('toasts.subtask_order_failed', 'The new order was not saved'),
        description: failed.error,
      });
      return failed;
    },
    [send, t],
  );

  return { moveSubtask };
}
