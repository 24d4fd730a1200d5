import { useApolloClient, useQuery } from '@apollo/client';
import { useEffect, useMemo, useState } from 'react';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { GET_TASKS } from '../../js/queries';
import type { ID, Task } from '../../js/types';
import { findTaskInCache } from '../../utils/cache-utils';
import { type LinkRelation, type ParentOf, linkChoices } from '../../utils/helpers/task-lineage';

/** How long the search waits after the last keystroke. */
export const TASK_SEARCH_DEBOUNCE_MS = 300;
/** How many tasks one search asks for; the task and its parent may be among them. */
export const TASK_SEARCH_FIRST = 5;

export interface TaskSearchOptions {
  task: Pick<Task, 'id' | 'project' | 'parentTask'>;
  /** The text typed, applied once typing pauses. */
  text: string;
  relation: LinkRelation;
}

export interface TaskSearchState {
  /** The tasks this one may be linked to, at most four. */
  tasks: Task[];
  /** Typing has not paused yet, or the service has not answered the search shown. */
  searching: boolean;
  /** The task has no space: nothing is searched. */
  disabled: boolean;
}

/**
 * The variables of one search. An empty text still names itself: without a `name` the
 * answer would be stored as the space's own task list and replace it with five rows.
 */
export function taskSearchVariables(project: ID, text: string) {
  return { project, first: TASK_SEARCH_FIRST, name: text.trim() };
}

/** Where a task hangs as far as the client knows: the cache, the answer, the board's columns. */
function knownParents(
  c: ReturnType<typeof useApolloClient>,
  rows: readonly Task[],
  columns: Record<ID, Task[]>,
): ParentOf {
  const answered = new Map(rows.map((row) => [row.id, row.parentTask?.id ?? null]));
  let board: Map<ID, ID | null> | undefined;
  // A task the cache lacks costs a scan of the cache: each is looked up once per answer.
  const seen = new Map<ID, ID | null | undefined>();
  const lookup = (id: ID): ID | null | undefined => {
    const cached = findTaskInCache(c, id);
    if (cached && cached.parentTask !== undefined) return cached.parentTask?.id ?? null;
    if (answered.has(id)) return answered.get(id);
    board ??= new Map(
      Object.values(columns).flatMap((tasks) =>
        tasks.map((row) => [row.id, row.parentTask?.id ?? null] as const),
      ),
    );
    return board.get(id);
  };
  return (id) => {
    if (!seen.has(id)) seen.set(id, lookup(id));
    return seen.get(id);
  };
}

/** A search among the tasks of this task's space for a new parent or a new child. */
export function useTaskSearch({ task, text, relation }: TaskSearchOptions): TaskSearchState {
  const client = useApolloClient();
  const project = task.project?.id ?? undefined;
  const [applied, setApplied] = useState(text);
  useEffect(() => {
    const timer = setTimeout(() => setApplied(text), TASK_SEARCH_DEBOUNCE_MS);
    return () => clearTimeout(timer);
  }, [text]);

  const { data, loading } = useQuery<{ getTasksNew: Task[] | null }>(GET_TASKS, {
    variables: project ? taskSearchVariables(project, applied) : undefined,
    fetchPolicy: 'cache-and-network',
    skip: !project,
  });
  const rows = data?.getTasksNew;
  const tasks = useMemo(() => {
    if (!rows) return [];
    const parentOf = knownParents(client, rows, useTaskBoardStore.getState().columnTasks);
    return linkChoices(rows, task, relation, parentOf);
  }, [client, rows, task, relation]);

  return {
    tasks,
    searching: !!project && (applied !== text || loading),
    disabled: !project,
  };
}
