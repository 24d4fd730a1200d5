import { type ApolloCache, useApolloClient } from '@apollo/client';
import { getFragmentQueryDocument } from '@apollo/client/utilities';
import { useCallback, useMemo, useSyncExternalStore } from 'react';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { SetModal } from '../../components/stores/use-dashboard-store';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { taskListData } from '../../js/queries/fragments';
import type { ID, Task, TaskMover, TaskUpdater } from '../../js/types';
import { findSubtasksInCache } from '../../utils/cache-utils';
import { type TaskResolvers, resolveTaskRow } from './use-task-resolvers';
import { useTaskUpdate } from './use-task-update';

export interface TaskCardWrites {
  updateTask: TaskUpdater;
  moveProject: TaskMover;
  setModal: SetModal;
}

/** What the board installed for its cards; undefined unless it installed all three. */
export function useInstalledTaskWrites(): TaskCardWrites | undefined {
  const updateTask = useTaskBoardStore((s) => s.updateTask);
  const moveProject = useTaskBoardStore((s) => s.moveProject);
  const setModal = useTaskBoardStore((s) => s.setModal);
  return updateTask && moveProject && setModal ? { updateTask, moveProject, setModal } : undefined;
}

/** The writes of a card shown outside a board that installed them. */
export function useOwnTaskWrites(): TaskCardWrites {
  const { updateTask, moveProject } = useTaskUpdate();
  const setModal = useDashboardStore((s) => s.setModal);
  return { updateTask, moveProject, setModal };
}

export interface TaskCardState {
  selected: boolean;
  anySelected: boolean;
  /** How many of the board's loaded rows are this task's subtasks. */
  subtaskCount: number;
  toggleSelection: () => void;
}

/** The board's selection and subtask count of one task, each read on its own. */
export function useTaskCardState(task: Task): TaskCardState {
  const selected = useTaskBoardStore((s) => !!s.selectedTaskById[task.id]);
  const anySelected = useTaskBoardStore((s) => Object.keys(s.selectedTaskById).length > 0);
  const subtaskCount = useTaskBoardStore((s) => s.subtaskCounts[task.id] ?? 0);
  const toggle = useTaskBoardStore((s) => s.toggleTaskSelection);
  const toggleSelection = useCallback(() => toggle(task), [toggle, task]);
  return { selected, anySelected, subtaskCount, toggleSelection };
}

/** Reads the subtasks of a parent that the cache holds, when asked (a menu opening). */
export function useCachedSubtasks(): (parentId: ID) => Task[] {
  const client = useApolloClient();
  return useCallback((parentId: ID) => findSubtasksInCache(client, parentId), [client]);
}

const TASK_ROW = getFragmentQueryDocument(taskListData, 'taskListData');

/**
 * One row of the cache as an external store. The row read last is kept until the watch reports
 * a change: a card is drawn again on every move of a drag, and each read walks the whole row.
 */
function taskRowStore(cache: ApolloCache<unknown>, id: string | undefined) {
  let current: Task | undefined;
  let stale = true;
  return {
    read: (): Task | undefined => {
      if (stale && id !== undefined) {
        current = cache.diff<Task>({
          query: TASK_ROW,
          id,
          returnPartialData: true,
          optimistic: true,
        }).result;
      }
      stale = false;
      return current;
    },
    subscribe: (changed: () => void): (() => void) => {
      if (id === undefined) return () => undefined;
      // A write between the first read and the watch is read again.
      stale = true;
      return cache.watch<Task>({
        query: TASK_ROW,
        id,
        returnPartialData: true,
        optimistic: true,
        callback: (diff) => {
          current = diff.result;
          stale = false;
          changed();
        },
      });
    },
  };
}

/**
 * The whole row of a task a column lists, as the cache holds it now, resolved against the
 * board's directory and spaces; kept current by a watch on that one row. Until the cache has
 * the row, the column's own row stands in.
 */
export function useTaskRow(listed: Task, resolvers: TaskResolvers): Task {
  const { cache } = useApolloClient();
  const id = useMemo(
    () => cache.identify({ __typename: 'Task', id: listed.id }),
    [cache, listed.id],
  );
  const { read, subscribe } = useMemo(() => taskRowStore(cache, id), [cache, id]);
  const row = useSyncExternalStore(subscribe, read);
  const whole = row?.id === undefined ? listed : row;
  return useMemo(() => resolveTaskRow(whole, resolvers), [whole, resolvers]);
}
