import { type ApolloError, useQuery } from '@apollo/client';
import { useMemo } from 'react';
import { GET_TASK, GET_TASKS } from '../../js/queries';
import type { ID, Task } from '../../js/types';
import { columnMembers } from '../../utils/helpers/column-tasks';
import { type TaskResolvers, resolveTaskRow, useTaskResolvers } from './use-task-resolvers';

export { TASKS_PAGE_SIZE } from '../../utils/helpers/column-tasks';

export interface TaskDataOptions {
  projectId?: ID;
  taskId?: ID;
  /** The route's list segment: a list id, or "unassigned". */
  listId?: string;
  /** Reads the single task too. */
  forceTask?: boolean;
  skip?: boolean;
  /** Decides alone whether the space's list is read, when given. */
  skipTasks?: boolean;
  first?: number;
  /** Resolves rows with these instead of reading the directory and the spaces here. */
  resolvers?: TaskResolvers;
}

export interface TaskData {
  /** The row of `taskId` in the space's list, else the single task. */
  task: Task | undefined;
  /** The space's rows with a state, of the list segment, resolved. */
  tasks: Task[];
  /** The unresolved rows whose parent is `taskId`. */
  subtasks: Task[];
  /** Whether the single task is being read. */
  taskLoading: boolean;
  /** Why the single task could not be read. */
  taskError: ApolloError | undefined;
  tasksData: { getTasksNew: Task[] | null } | undefined;
  tasksLoading: boolean;
  tasksError: ApolloError | undefined;
  refetchTasks: () => Promise<unknown>;
}

const NONE: Task[] = [];

/** A space's task list (one page of `first` rows, or the service's default), and one task. */
export function useTaskData({
  projectId,
  taskId,
  listId,
  forceTask = false,
  skip,
  skipTasks,
  first,
  resolvers: given,
}: TaskDataOptions = {}): TaskData {
  const single = useQuery<{ getTask: Task | null }>(GET_TASK, {
    variables: { id: taskId },
    skip: !forceTask || skip === true || !taskId,
  });
  const singleTask = single.data?.getTask ?? undefined;
  const project = projectId ?? singleTask?.project?.id ?? undefined;

  const list = useQuery<{ getTasksNew: Task[] | null }>(GET_TASKS, {
    variables: { project, ...(first !== undefined && { first }) },
    skip: skipTasks ?? skip ?? !project,
  });
  const rows = list.data?.getTasksNew ?? NONE;

  const resolvers = useTaskResolvers(given);
  const resolved = useMemo(
    () => rows.map((row) => resolveTaskRow(row, resolvers)),
    [rows, resolvers],
  );
  const tasks = useMemo(() => columnMembers(resolved, { listId }), [resolved, listId]);
  const subtasks = useMemo(
    () => (taskId ? rows.filter((row) => row.parentTask?.id === taskId) : NONE),
    [rows, taskId],
  );
  const task = useMemo(() => {
    const row = taskId ? resolved.find((entry) => entry.id === taskId) : undefined;
    return row ?? (singleTask ? resolveTaskRow(singleTask, resolvers) : undefined);
  }, [resolved, taskId, singleTask, resolvers]);

  return {
    task,
    tasks,
    subtasks,
    taskLoading: single.loading,
    taskError: single.error,
    tasksData: list.data,
    tasksLoading: list.loading,
    tasksError: list.error,
    refetchTasks: list.refetch,
  };
}
