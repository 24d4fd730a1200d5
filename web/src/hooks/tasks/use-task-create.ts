import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import type { DateValue, ID, Length, Task, TaskPriority, TaskWriteResult } from '../../js/types';
import { SET_TASK } from '../../js/queries';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import {
  findProjectInCache,
  findSprintInCache,
  findTaskInCache,
  updateEventCache,
  updateTaskCache,
  updateTemplateCache,
} from '../../utils/cache-utils';
import type { CacheOrClient } from '../../utils/cache-utils';
import { optimisticResponses } from '../../utils/optimistic';
import { taskTrackProps } from './task-tracking';
import {
  TASK_WRITE_POLICY,
  type TaskWriteData,
  answered,
  cachedUsers,
  knownState,
  runTaskWrite,
} from './task-write';

/** The variables of `SetTask`: ids for every reference, as the wire takes them. */
export interface SetTaskVariables {
  /** The client's id for the new task. */
  id?: ID;
  name: string;
  stateProject?: ID | null;
  project?: ID | null;
  users?: ID[];
  sprint?: ID | null;
  tags?: ID[];
  files?: ID[];
  color?: string;
  logo?: string | null;
  cover?: string | null;
  length?: Length | null;
  deadline?: DateValue | null;
  priority?: TaskPriority | null;
  parentTask?: ID | null;
  positionSection?: number;
  positionDuedate?: number;
  positionAsignee?: number;
  recurrentFrequency?: string | null;
  recurrentAmount?: number | null;
  isTemplate?: boolean;
  /** The initial state of the description's collaborative document. */
  collabState?: Uint8Array;
}

export interface SetTaskOptions {
  variables: SetTaskVariables;
  /** Called with the service's task once it took the create. */
  onCompleted?: (task: Task) => void;
}

type SetTaskData = TaskWriteData;

/** The new task as it shows until the answer: the variables with the cached entities they name. */
export function optimisticCreate(c: CacheOrClient, variables: SetTaskVariables): SetTaskData {
  const merged: Record<string, unknown> = { ...variables, idCode: 'N' };
  delete merged.collabState;
  merged.users = cachedUsers(c, variables.users ?? []);
  const state = variables.stateProject ? knownState(c, variables.stateProject) : undefined;
  merged.stateProject = state ?? null;
  merged.sprint = variables.sprint ? findSprintInCache(c, variables.sprint) : null;
  merged.project = variables.project ? findProjectInCache(c, variables.project) : null;
  merged.parentTask = variables.parentTask ? findTaskInCache(c, variables.parentTask) : null;
  merged.completedAt = state?.value === 'Completed' ? new Date().toISOString() : null;
  return optimisticResponses.setTask(merged);
}

export interface TaskCreateState {
  setTask: (options: SetTaskOptions) => Promise<TaskWriteResult>;
}

export function useTaskCreate(): TaskCreateState {
  const client = useApolloClient();
  const { track } = useTracker();
  const [mutate] = useMutation<SetTaskData, SetTaskVariables>(SET_TASK, TASK_WRITE_POLICY);

  const setTask = useCallback(
    async ({ variables, onCompleted }: SetTaskOptions): Promise<TaskWriteResult> => {
      const result = await runTaskWrite(
        () =>
          mutate({
            variables,
            optimisticResponse: optimisticCreate(client, variables),
            update: (cache, answer) => {
              const task = answered(answer, 'setTask');
              if (!task) return;
              if (task.isTemplate) {
                updateTemplateCache(cache, task);
                return;
              }
              updateTaskCache(cache, task);
              updateEventCache(cache, task);
            },
          }),
        'setTask',
      );
      if (result.ok && result.task) {
        track(EventNames.TASK_CREATED, taskTrackProps({ ...variables }));
        onCompleted?.(result.task);
      }
      return result;
    },
    [client, mutate, track],
  );

  return { setTask };
}
