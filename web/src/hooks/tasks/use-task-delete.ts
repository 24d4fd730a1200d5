import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { DEL_TASK } from '../../js/queries';
import type { ID, TaskWriteResult } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import {
  findSubtasksInCache,
  findTaskInCache,
  removeTaskEventFromCache,
  removeTaskFromCache,
  removeTaskWithSubtasksFromCache,
  updateTaskCache,
} from '../../utils/cache-utils';
import { idOf } from '../../utils/cache-utils/entity';
import { optimisticResponses } from '../../utils/optimistic';
import { TASK_WRITE_POLICY, type TaskWriteData, answered, runTaskWrite } from './task-write';

export interface DelTaskVariables {
  task: ID;
  /** Deletes the subtasks too; otherwise the service makes every one of them a top-level task. */
  delSubtasks?: boolean;
}

type DelTaskData = TaskWriteData;

export interface TaskDeleteState {
  delTask: (variables: DelTaskVariables) => Promise<TaskWriteResult>;
}

export function useTaskDelete(): TaskDeleteState {
  const client = useApolloClient();
  const { track } = useTracker();
  const [mutate] = useMutation<DelTaskData, DelTaskVariables>(DEL_TASK, TASK_WRITE_POLICY);

  const delTask = useCallback(
    async (variables: DelTaskVariables): Promise<TaskWriteResult> => {
      const parentTask = findTaskInCache(client, variables.task)?.parentTask ?? null;
      const result = await runTaskWrite(
        () =>
          mutate({
            variables,
            optimisticResponse: optimisticResponses.delTask({ ...variables, parentTask }),
            update: (cache, answer) => {
              const deleted = answered<{ id: ID }>(answer, 'delTask');
              if (!deleted) return;
              const id = idOf(deleted.id) ?? variables.task;
              if (!variables.delSubtasks) {
                // The service has detached all of them; the cached ones follow here, since
                // this session hears no event of its own write.
                for (const sub of findSubtasksInCache(cache, id)) {
                  updateTaskCache(cache, { id: sub.id, parentTask: null });
                }
                removeTaskFromCache(cache, id);
              } else {
                removeTaskWithSubtasksFromCache(cache, id);
              }
              removeTaskEventFromCache(cache, id);
            },
          }),
        'delTask',
      );
      if (result.ok) track(EventNames.TASK_DELETED, { taskId: variables.task });
      return result;
    },
    [client, mutate, track],
  );

  return { delTask };
}
