import { useQuery } from '@apollo/client';
import type { ApolloError } from '@apollo/client';
import { startTransition, useCallback, useEffect, useMemo, useState } from 'react';
import { GET_STATES_PROJECT } from '../../js/queries/states';
import type { FilterType, ID, StateType, Task } from '../../js/types';
import { TASKS_PAGE_SIZE } from '../../utils/helpers/column-tasks';
import {
  type ColumnModel,
  type ColumnModelInput,
  deriveColumnModel,
} from '../../utils/helpers/column-model';
import { yieldToMain } from '../../utils/helpers/yield-to-main';
import { useParams } from '../use-params';
import { useTaskData } from './use-task-data';
import type { TaskResolvers } from './use-task-resolvers';

export interface TaskStatesOptions {
  /** Reads only the states, not the space's tasks. */
  skipTasks?: boolean;
}

export interface TaskStatesData {
  /** The columns in the board's order, each with its tasks. */
  states: StateType[];
  tasks: Task[];
  /** The space's states as the service lists them. */
  projectStates: StateType[];
  loading: boolean;
  error: ApolloError | undefined;
  refetch: () => Promise<unknown>;
  /** Shows other columns until the space's states change. */
  setStates: (states: StateType[]) => void;
}

/** Above this many tasks a change already on screen is derived without blocking input. */
export const DEFER_DERIVATION_ABOVE = 200;

const NONE: StateType[] = [];

// Reading only the states, nothing is resolved, so the directory and the spaces stay unread.
const UNRESOLVED: TaskResolvers = {
  resolveUser: (ref) => ref ?? undefined,
  resolveUsers: (refs: unknown): unknown[] => (Array.isArray(refs) ? (refs as unknown[]) : []),
  resolveProject: (ref) => ref ?? undefined,
};

interface Applied {
  input: ColumnModelInput;
  columns: ColumnModel[];
}

/**
 * The column model of a grouping over the first page of the route's space's tasks, with the
 * states of `projectId`, else of the route's space.
 */
export function useTaskStatesData(
  settings?: Partial<FilterType>,
  projectId?: ID,
  options: TaskStatesOptions = {},
): TaskStatesData {
  const { skipTasks = false } = options;
  const { project: routeProject, category, id: listId } = useParams();
  const space = projectId ?? routeProject;
  const statesQuery = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: space },
    skip: !space,
  });
  const readsTasks = !skipTasks && Boolean(routeProject);
  const projectStates = statesQuery.data?.getStatesProject ?? NONE;
  const { tasks, tasksLoading, tasksError, refetchTasks } = useTaskData({
    projectId: routeProject,
    listId,
    first: TASKS_PAGE_SIZE,
    skipTasks: !readsTasks,
    ...(readsTasks ? {} : { resolvers: UNRESOLVED }),
  });

  // Callers pass settings made afresh each render; equal settings derive nothing anew.
  const settingsKey = JSON.stringify(settings ?? {});
  const filters = useMemo(() => JSON.parse(settingsKey) as Partial<FilterType>, [settingsKey]);
  const input = useMemo<ColumnModelInput>(
    () => ({
      grouping: filters.group ?? 'section',
      states: projectStates,
      tasks,
      filters,
      listId,
      withUnassigned: Boolean(category),
    }),
    [filters, projectStates, tasks, listId, category],
  );

  // The first derivation runs while rendering, so that cached lists show on the first frame;
  // a large change to columns already on screen is derived between frames instead.
  const [applied, setApplied] = useState<Applied | null>(null);
  const deferred =
    applied !== null && applied.input !== input && tasks.length > DEFER_DERIVATION_ABOVE;
  const fresh = useMemo(
    () => (deferred || applied?.input === input ? null : deriveColumnModel(input)),
    [deferred, applied, input],
  );
  if (fresh) setApplied({ input, columns: fresh });
  const columns = fresh ?? applied?.columns ?? [];

  useEffect(() => {
    if (!deferred) return;
    let stale = false;
    void (async () => {
      await yieldToMain();
      if (stale) return;
      const derived = deriveColumnModel(input);
      await yieldToMain();
      // Inputs that changed meanwhile make this result worthless.
      if (stale) return;
      startTransition(() => setApplied({ input, columns: derived }));
    })();
    return () => {
      stale = true;
    };
  }, [deferred, input]);

  // A replacement holds only for the list it was made from.
  const [replaced, setReplaced] = useState<{ from: StateType[]; states: StateType[] } | null>(null);
  const setStates = useCallback(
    (states: StateType[]) => setReplaced({ from: projectStates, states }),
    [projectStates],
  );
  const states = replaced && replaced.from === projectStates ? replaced.states : columns;
  const { refetch: refetchStates } = statesQuery;
  const reload = useCallback(
    () => Promise.all([refetchStates(), ...(readsTasks ? [refetchTasks()] : [])]),
    [refetchStates, refetchTasks, readsTasks],
  );

  return {
    states,
    tasks,
    projectStates,
    loading: statesQuery.loading || (readsTasks && tasksLoading),
    error: statesQuery.error ?? tasksError,
    refetch: reload,
    setStates,
  };
}
