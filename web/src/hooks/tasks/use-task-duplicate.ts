import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { DUPLICATE_TASK } from '../../js/queries';
import type { ID, Task, TaskWriteResult } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { findTaskInCache, updateEventCache, updateTaskCache } from '../../utils/cache-utils';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { optimisticResponses } from '../../utils/optimistic';
import { taskTrackProps } from './task-tracking';
import { TASK_WRITE_POLICY, type TaskWriteData, answered, runTaskWrite } from './task-write';

type DuplicateTaskData = TaskWriteData;
type DuplicateTaskVariables = { id: ID; task: ID };

export interface TaskDuplicateState {
  /** Copies the task under a new client id; answers the copy once the service made it. */
  duplicateTask: (source: Pick<Task, 'id'>) => Promise<TaskWriteResult>;
}

export function useTaskDuplicate(): TaskDuplicateState {
  const client = useApolloClient();
  const { track } = useTracker();
  const [mutate] = useMutation<DuplicateTaskData, DuplicateTaskVariables>(
    DUPLICATE_TASK,
    TASK_WRITE_POLICY,
  );

  const duplicateTask = useCallback(
    async (source: Pick<Task, 'id'>): Promise<TaskWriteResult> => {
      const variables = { id: generateCuid(), task: source.id };
      const cached = findTaskInCache(client, source.id);
      const result = await runTaskWrite(
        () =>
          mutate({
            variables,
            optimisticResponse: cached
              ? optimisticResponses.duplicateTask(
                  variables,
                  cached as unknown as Record<string, unknown>,
                )
              : undefined,
            update: (cache, answer) => {
              const copy = answered(answer, 'duplicateTask');
              if (!copy) return;
              updateTaskCache(cache, copy);
              updateEventCache(cache, copy);
            },
          }),
        'duplicateTask',
      );
      if (result.ok) track(EventNames.TASK_CREATED, taskTrackProps(variables));
      return result;
    },
    [client, mutate, track],
  );

  return { duplicateTask };
}
