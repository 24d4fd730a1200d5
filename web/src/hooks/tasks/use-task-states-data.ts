import { useQuery } from '@apollo/client';
import type { ApolloError } from '@apollo/client';
import { useCallback, useMemo, useState } from 'react';
import { GET_STATES_PROJECT } from '../../js/queries/states';
import type { FilterType, ID, StateType, Task } from '../../js/types';
import { useParams } from '../use-params';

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

const NONE: StateType[] = [];
const NO_TASKS: Task[] = [];

/** The states of `projectId`, else of the route's space, as the board's columns. */
export function useTaskStatesData(
  settings?: Partial<FilterType>,
  projectId?: ID,
  options?: TaskStatesOptions,
): TaskStatesData;
export function useTaskStatesData(_settings?: Partial<FilterType>, projectId?: ID): TaskStatesData {
  const { project: routeProject } = useParams();
  const space = projectId ?? routeProject;
  const { data, loading, error, refetch } = useQuery<{ getStatesProject: StateType[] | null }>(
    GET_STATES_PROJECT,
    { variables: { project: space }, skip: !space },
  );
  const projectStates = data?.getStatesProject ?? NONE;
  const columns = useMemo(
    () => projectStates.map((state) => ({ ...state, tasks: NO_TASKS })),
    [projectStates],
  );
  // A replacement holds only for the list it was made from.
  const [replaced, setReplaced] = useState<{ from: StateType[]; states: StateType[] } | null>(null);
  const setStates = useCallback(
    (states: StateType[]) => setReplaced({ from: projectStates, states }),
    [projectStates],
  );
  const states = replaced && replaced.from === projectStates ? replaced.states : columns;
  const reload = useCallback(() => refetch(), [refetch]);

  return {
    states,
    tasks: NO_TASKS,
    projectStates,
    loading,
    error,
    refetch: reload,
    setStates,
  };
}
