import { useQuery } from '@apollo/client';
import { useCallback, useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { GET_STATES_PROJECT } from '../../js/queries';
import type { StateType, Task, TaskWriteResult } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { resolveDoneState, statesInOrder } from '../../utils/helpers/done-names';
import { useTaskUpdate } from './use-task-update';

export interface TaskCompleteState {
  /** The task is in its space's done column. */
  isCompleted: boolean;
  /** The task has an id and its space has states. */
  canComplete: boolean;
  /** Completes the task, or moves a completed one back to the first column; answers the write. */
  toggleCompleted: () => Promise<TaskWriteResult | undefined>;
}

type CompletableTask = Pick<Task, 'id' | 'name' | 'stateProject' | 'project'>;

export function useTaskComplete(task: CompletableTask | null | undefined): TaskCompleteState {
  const { t } = useTranslation();
  const { updateTask } = useTaskUpdate();
  const projectId = task?.project?.id;
  const { data } = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: projectId },
    fetchPolicy: 'cache-first',
    skip: !projectId,
  });
  const states = useMemo(() => statesInOrder(data?.getStatesProject ?? []), [data]);
  const done = resolveDoneState(states);
  const current = task?.stateProject?.id;
  const isCompleted = !!done && current === done.id;
  const canComplete = !!task?.id && states.length > 0;

  const toggleCompleted = useCallback(async () => {
    if (!task?.id || !canComplete) return undefined;
    const target = isCompleted ? states[0] : done;
    if (!target || target.id === current) return undefined;
    const previous = task.stateProject;
    const result = await updateTask({ variables: { id: task.id, stateProject: target.id } });
    // Nothing is confirmed that the service did not take.
    if (!result.ok || !previous?.id) return result;
    const undo = {
      text: t('general.undo', 'Undo'),
      onClick: () => void updateTask({ variables: { id: task.id, stateProject: previous.id } }),
    };
    if (isCompleted) {
      dispatchToast({
        variant: 'info',
        title: t('toasts.task_moved', { name: target.value ?? '' }),
        action: undo,
      });
    } else {
      dispatchToast({
        variant: 'success',
        title: t('toasts.task_completed', 'Task completed'),
        description: task.name ?? '',
        action: undo,
      });
    }
    return result;
  }, [canComplete, current, done, isCompleted, states, t, task, updateTask]);

  return { isCompleted, canComplete, toggleCompleted };
}
