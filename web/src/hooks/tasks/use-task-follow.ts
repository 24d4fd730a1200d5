import { gql, useApolloClient, useFragment, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { FOLLOW_TASK, UNFOLLOW_TASK } from '../../js/queries';
import type { ID, Task, TaskWriteResult } from '../../js/types';
import { findTaskInCache, findUserInCache, updateTaskCache } from '../../utils/cache-utils';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { optimisticResponses } from '../../utils/optimistic';
import {
  TASK_WRITE_POLICY,
  type TaskWriteData,
  answered,
  runTaskWrite,
  thinUser,
} from './task-write';

// Just what following needs, so the hook follows cache changes without scanning the cache.
const TASK_FOLLOW = gql`
  fragment TaskFollow on Task {
    id
    users {
      id
    }
    followers {
      id
    }
    project {
      id
    }
  }
`;

type FollowView = Pick<Task, 'id'> & {
  users?: { id: ID }[];
  followers?: { id: ID }[];
  project?: { id: ID } | null;
};
type FollowData = TaskWriteData;

export interface TaskFollowState {
  subscribeTask: () => Promise<TaskWriteResult | undefined>;
  unsubscribeTask: () => Promise<TaskWriteResult | undefined>;
  loading: boolean;
  isSubscribed: boolean;
  isAssignedUser: boolean;
  /** The task as far as following reads it; none while it is not cached. */
  task: FollowView | undefined;
  handleSubscribeToggle: () => Promise<TaskWriteResult | undefined>;
  /** Sends only when the wished state differs from the current one. */
  handleSubscribeSwitch: (subscribed: boolean) => Promise<TaskWriteResult | undefined>;
  getTooltipText: () => string;
  getSwitchLabel: () => string;
}

export function useTaskFollow({ taskId }: { taskId: ID }): TaskFollowState {
  const { t } = useTranslation();
  const client = useApolloClient();
  const me = cookieUserId();
  const { data, complete } = useFragment<FollowView>({
    fragment: TASK_FOLLOW,
    from: { __typename: 'Task', id: taskId },
  });
  const task = complete ? data : undefined;
  const isSubscribed = !!me && !!task?.followers?.some((user) => user?.id === me);
  const isAssignedUser = !!me && !!task?.users?.some((user) => user?.id === me);
  const [follow, { loading: following }] = useMutation<FollowData>(FOLLOW_TASK, TASK_WRITE_POLICY);
  const [unfollow, { loading: unfollowing }] = useMutation<FollowData>(
    UNFOLLOW_TASK,
    TASK_WRITE_POLICY,
  );

  const send = useCallback(
    (subscribe: boolean) => {
      if (!me || !task || isAssignedUser) return Promise.resolve(undefined);
      const cached = findTaskInCache(client, taskId);
      const field = subscribe ? 'followTask' : 'unfollowTask';
      const followers = (cached?.followers ?? []).filter((user) => user.id !== me);
      if (subscribe) followers.push(thinUser(findUserInCache(client, me) ?? { id: me }));
      const shown = { ...(cached ?? { id: taskId }), followers } as unknown as Record<
        string,
        unknown
      >;
      const variables = { task: taskId };
      const mutate = subscribe ? follow : unfollow;
      return runTaskWrite(
        () =>
          mutate({
            variables,
            optimisticResponse: cached
              ? subscribe
                ? optimisticResponses.followTask(variables, shown)
                : optimisticResponses.unfollowTask(variables, shown)
              : undefined,
            update: (cache, answer) => {
              const changed = answered(answer, field);
              if (changed) updateTaskCache(cache, changed);
            },
          }),
        field,
      );
    },
    [client, follow, isAssignedUser, me, task, taskId, unfollow],
  );

  const subscribeTask = useCallback(() => send(true), [send]);
  const unsubscribeTask = useCallback(() => send(false), [send]);
  const handleSubscribeToggle = useCallback(() => send(!isSubscribed), [isSubscribed, send]);
  const handleSubscribeSwitch = useCallback(
    (subscribed: boolean) =>
      subscribed === isSubscribed ? Promise.resolve(undefined) : send(subscribed),
    [isSubscribed, send],
  );
  const getTooltipText = useCallback(() => {
    if (isAssignedUser)
      return t('taskmanagement.assignedusers-cantunsubscribe', "Assigned users can't unsubscribe");
    return isSubscribed
      ? t('taskmanagement.unsubscribetask-tooltip', 'Unsubscribe from task')
      : t('taskmanagement.subscribetask-tooltip', 'Subscribe to task');
  }, [isAssignedUser, isSubscribed, t]);
  const getSwitchLabel = useCallback(
    () =>
      isAssignedUser
        ? t('taskmanagement.subscribetask-autoenabled', 'Subscribe to Task (Auto-enabled)')
        : t('taskmanagement.subscribetask', 'Subscribe to Task'),
    [isAssignedUser, t],
  );

  return {
    subscribeTask,
    unsubscribeTask,
    loading: following || unfollowing,
    isSubscribed,
    isAssignedUser,
    task,
    handleSubscribeToggle,
    handleSubscribeSwitch,
    getTooltipText,
    getSwitchLabel,
  };
}
