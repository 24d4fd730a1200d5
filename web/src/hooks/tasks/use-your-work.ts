import { useApolloClient } from '@apollo/client';
import { useMemo } from 'react';
import { taskListData } from '../../js/queries/fragments';
import type { ID, Task } from '../../js/types';
import { yourWorkTasks } from '../../utils/helpers/your-work';
import { useColumnTasks } from './use-column-tasks';
import { resolveTaskRow, useTaskResolvers } from './use-task-resolvers';

export interface YourWorkOptions {
  /** The route's space; none for all spaces. */
  projectId?: ID;
  /** The signed-in user; nothing is read until it is known. */
  userId?: ID;
}

export interface YourWork {
  /** The user's open tasks due around now, earliest deadline first, whole rows. */
  tasks: Task[];
  loading: boolean;
  loadingMore: boolean;
  hasMore: boolean;
  loadMore: () => Promise<void>;
}

// The deadline is among the fields the list watches, so a new date re-sorts it at once.
const BY_DEADLINE = { order: 'duedate' } as const;

/** The signed-in user's recent work: their tasks due in the weeks around today, not done. */
export function useYourWork({ projectId, userId }: YourWorkOptions): YourWork {
  const { cache } = useApolloClient();
  const resolvers = useTaskResolvers();
  const column = useMemo(
    () => ({ duedate: 'recently', assignees: userId ? [userId] : [] }),
    [userId],
  );
  const { tasks, loading, loadingMore, hasMore, loadMore } = useColumnTasks({
    column,
    projectId,
    filters: BY_DEADLINE,
    skip: !userId,
    resolvers,
  });
  // The list watches a few fields of each row; the state's icon that decides what is done,
  // and what the rows draw, come from the whole row the page wrote.
  const whole = useMemo(
    () =>
      tasks.map((row) => {
        const id = cache.identify({ __typename: 'Task', id: row.id });
        // Read untyped: the full task type is too deep for the cache's typed reads.
        const full = id
          ? cache.readFragment<Record<string, unknown>>({
              fragment: taskListData,
              fragmentName: 'taskListData',
              id,
            })
          : null;
        return full ? resolveTaskRow({ ...row, ...(full as Partial<Task>) }, resolvers) : row;
      }),
    [cache, tasks, resolvers],
  );
  const shown = useMemo(() => yourWorkTasks(whole), [whole]);
  return { tasks: shown, loading: !userId || loading, loadingMore, hasMore, loadMore };
}
