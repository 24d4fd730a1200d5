import { useApolloClient, useMutation } from '@apollo/client';
import type { ApolloCache, FetchResult } from '@apollo/client';
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useCelebration } from '../../components/stores/use-celebration';
import { EDI_TASK } from '../../js/queries';
import type {
  EdiTaskVariables,
  Project,
  Tag,
  Task,
  TaskMover,
  TaskUpdater,
  TaskWriteResult,
} from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import {
  findProjectInCache,
  findSprintInCache,
  findTagInCache,
  findTaskInCache,
  updateEventCache,
  updateTaskCache,
} from '../../utils/cache-utils';
import type { CacheOrClient } from '../../utils/cache-utils';
import { becomesCompleted, isDoneState } from '../../utils/helpers/done-names';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { optimisticResponses } from '../../utils/optimistic';
import { useParams } from '../use-params';
import { taskTrackProps } from './task-tracking';
import {
  TASK_WRITE_POLICY,
  type TaskWriteData,
  answered,
  cachedUsers,
  doneColumnFor,
  knownState,
  runTaskWrite,
} from './task-write';

type EdiTaskData = TaskWriteData;

/** What the optimistic answer of an edit shows, resolved from the cache; none for an uncached task. */
export function optimisticEdit(
  c: CacheOrClient,
  variables: EdiTaskVariables,
): EdiTaskData | undefined {
  const task = findTaskInCache(c, variables.id);
  if (!task) return undefined;
  const merged: Record<string, unknown> = { ...variables };
  if (variables.users) merged.users = cachedUsers(c, variables.users);
  if (variables.tags) {
    const tags = variables.tags.map((id) => findTagInCache(c, id));
    merged.tags = tags.every((tag): tag is Tag => !!tag) ? tags : (task.tags ?? []);
  }
  if (variables.sprint !== undefined) {
    const list = variables.sprint === null ? null : findSprintInCache(c, variables.sprint);
    if (list || variables.sprint === null) merged.sprint = list;
    else delete merged.sprint;
  }
  // `newproject` is the field the service moves a task on.
  const space = variables.newproject ?? variables.project;
  if (space !== undefined) merged.project = (space && findProjectInCache(c, space)) || task.project;
  if (variables.stateProject) {
    const state = knownState(c, variables.stateProject);
    const done = doneColumnFor(c, task, variables.stateProject);
    if (state) merged.stateProject = state;
    else delete merged.stateProject;
    const wasDone = !!task.completedAt && task.stateProject?.id === variables.stateProject;
    merged.completedAt = isDoneState(state ?? { id: variables.stateProject }, done)
      ? wasDone
        ? task.completedAt
        : new Date().toISOString()
      : null;
  }
  return optimisticResponses.ediTask(merged, task as unknown as Record<string, unknown>);
}

/** Fills what an answer left without an id from the cache, then writes it everywhere. */
function writeEditAnswer(
  cache: ApolloCache<unknown>,
  result: FetchResult<EdiTaskData>,
  variables: EdiTaskVariables,
  before: Task | null,
): void {
  const answer = answered(result, 'ediTask');
  // A refusal answers no task: nothing is written, the optimistic layer is already gone.
  if (!answer) return;
  const task: Task = { ...answer };
  if (variables.stateProject && !task.stateProject?.id) {
    const state = knownState(cache, variables.stateProject);
    if (state) task.stateProject = state;
  }
  if (!task.project?.id && before?.project?.id) task.project = before.project;
  updateTaskCache(cache, task);
  updateEventCache(cache, task);
}

export interface TaskUpdateState {
  ediTask: TaskUpdater;
  /** The same function as `ediTask`. */
  updateTask: TaskUpdater;
  moveProject: TaskMover;
}

export function useTaskUpdate(): TaskUpdateState {
  const client = useApolloClient();
  const { t } = useTranslation();
  const { track } = useTracker();
  const navigate = useNavigate();
  const { category } = useParams();
  const [mutate] = useMutation<EdiTaskData, EdiTaskVariables>(EDI_TASK, TASK_WRITE_POLICY);

  const send = useCallback(
    (variables: EdiTaskVariables): Promise<TaskWriteResult> => {
      const before = findTaskInCache(client, variables.id);
      return runTaskWrite(
        () =>
          mutate({
            variables,
            optimisticResponse: optimisticEdit(client, variables),
            update: (cache, result) => writeEditAnswer(cache, result, variables, before),
          }),
        'ediTask',
      ).then((result) => {
        if (result.ok) track(EventNames.TASK_UPDATED, taskTrackProps({ ...variables }));
        return result;
      });
    },
    [client, mutate, track],
  );

  const updateTask = useCallback<TaskUpdater>(
    ({ variables }) => {
      const targetStateId = variables.stateProject;
      if (targetStateId) {
        const task = findTaskInCache(client, variables.id);
        const completes = becomesCompleted({
          targetStateId,
          targetState: knownState(client, targetStateId),
          currentState: task?.stateProject,
          doneColumn: doneColumnFor(client, task, targetStateId),
        });
        // The gesture's feedback plays at once; a refusal is reported by the transport.
        if (completes) useCelebration.getState().celebrate();
      }
      return send(variables);
    },
    [client, send],
  );

  const moveProject = useCallback<TaskMover>(
    async (task: Task, space: Project) => {
      const me = cookieUserId();
      const variables: EdiTaskVariables = { id: task.id, newproject: space.id };
      if (space.isPersonal && me) variables.users = [me];
      const result = await send(variables);
      if (result.ok) {
        const path = `/${space.id}${category ? `/${category}` : ''}?t=${encodeURIComponent(task.id)}`;
        dispatchToast({
          variant: 'success',
          title: t('taskmanagement.task'),
          description: t('toasts.task_moved', { name: space.name ?? '' }),
          action: { text: t('general.open'), onClick: () => void navigate(path) },
        });
      }
      return result;
    },
    [category, navigate, send, t],
  );

  return { ediTask: updateTask, updateTask, moveProject };
}
