import { useQuery } from '@apollo/client';
import { useCallback, useMemo } from 'react';
import { GET_STATES_PROJECT, GET_TASKS } from '../../js/queries';
import type { ID, StateType, Task } from '../../js/types';
import { assigneeColumns, dueDateColumns } from '../../utils/helpers/column-model';
import { useParams } from '../use-params';
import { resolveTaskRow, useTaskResolvers } from './use-task-resolvers';

export interface TaskColumns {
  /** The board's columns of the grouping, in display order. */
  columns: StateType[];
  /** The real states of the space, in the service's order. */
  sectionStates: StateType[];
  loading: boolean;
  refetchColumns: () => Promise<unknown>;
}

const NONE: StateType[] = [];
const NO_TASKS: Task[] = [];

/**
 * The columns of a grouping: the space's states by section, the five due-date columns, or
 * one column per assignee set among the space's recent tasks; any other grouping has none.
 */
export function useTaskColumns(
  grouping: string = 'section',
  projectId?: ID,
  statesProjectId?: ID,
): TaskColumns {
  const { category } = useParams();
  const statesSpace = statesProjectId ?? projectId;
  const states = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: statesSpace },
    skip: !statesSpace,
  });
  const sectionStates = states.data?.getStatesProject ?? NONE;

  const byAssignee = grouping === 'assignee' && Boolean(projectId);
  const recent = useQuery<{ getTasksNew: Task[] | null }>(GET_TASKS, {
    variables: { project: projectId, duedate: 'recently' },
    skip: !byAssignee,
  });
  const resolvers = useTaskResolvers();
  const recentRows = recent.data?.getTasksNew ?? NO_TASKS;
  const people = useMemo(
    () =>
      byAssignee ? assigneeColumns(recentRows.map((row) => resolveTaskRow(row, resolvers))) : NONE,
    [byAssignee, recentRows, resolvers],
  );
  const withUnassigned = Boolean(category);
  const dueColumns = useMemo(
    () => (grouping === 'duedate' ? dueDateColumns(new Date(), withUnassigned) : NONE),
    [grouping, withUnassigned],
  );

  const { refetch: refetchStates } = states;
  const { refetch: refetchRecent } = recent;
  const refetchColumns = useCallback(
    () => (byAssignee ? refetchRecent() : statesSpace ? refetchStates() : Promise.resolve()),
    [byAssignee, refetchRecent, refetchStates, statesSpace],
  );

  switch (grouping) {
    case 'section':
      return { columns: sectionStates, sectionStates, loading: states.loading, refetchColumns };
    case 'duedate':
      return { columns: dueColumns, sectionStates, loading: false, refetchColumns };
    case 'assignee':
      return {
        columns: people,
        sectionStates,
        loading: byAssignee && recent.loading && !recent.data,
        refetchColumns,
      };
    default:
      return { columns: NONE, sectionStates, loading: false, refetchColumns };
  }
}
