import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { SetModal } from '../../components/stores/use-dashboard-store';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import type { ID, Task, TaskMover, TaskUpdater } from '../../js/types';
import { findSubtasksInCache } from '../../utils/cache-utils';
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
