import { create } from 'zustand';
import { shallow } from 'zustand/shallow';
import type { ID, Project, StateType, Task, TaskMover, TaskUpdater, Team } from '../../js/types';
import type { PendingDrop } from '../../utils/helpers/column-tasks';
import { registerSessionReset } from './session-reset';
import type { SetModal } from './use-dashboard-store';

export interface TaskBoardState {
  spacesMap: Record<ID, Project>;
  team?: Team;
  /** The board's columns in display order. */
  projectStates: StateType[];
  /** The real states of the open space; the done-column rule and the bulk bar read them. */
  sectionStates: StateType[];
  /** Parent task id → how many of the loaded rows of all columns are its subtasks. */
  subtaskCounts: Record<ID, number>;
  /** The open space; none on the board of all spaces. */
  projectId?: ID;
  /**
   * Column id → the tasks it shows, in display order. Changed in place, so publishing a
   * column does not re-render every card: read it when acting (drop, navigation, quick add).
   */
  columnTasks: Record<ID, Task[]>;
  /** The list view's selection. */
  selectedTaskById: Record<ID, Task>;
  /** Task id → the drop drawn before the cache holds it. */
  pendingDrops: Record<ID, PendingDrop>;
  // Installed by the board so that cards need no hooks of their own.
  setModal?: SetModal;
  updateTask?: TaskUpdater;
  moveProject?: TaskMover;

  hydrate: (partial: Partial<Omit<TaskBoardState, 'hydrate'>>) => void;
  toggleTaskSelection: (task: Task) => void;
  clearTaskSelection: () => void;
  updateColumnSubtaskCounts: (columnId: ID, tasks: readonly Task[]) => void;
  addPendingDrop: (drop: PendingDrop) => void;
  /** Removes this drop; a later drop of the same card stays. */
  removePendingDrop: (drop: PendingDrop) => void;
}

// Each column's share of the subtask counts, kept out of the observable state so that one
// column's update makes one store change.
const partialCounts = new Map<ID, Record<ID, number>>();

function summedCounts(): Record<ID, number> {
  const sum: Record<ID, number> = {};
  for (const counts of partialCounts.values()) {
    for (const [parent, n] of Object.entries(counts)) sum[parent] = (sum[parent] ?? 0) + n;
  }
  return sum;
}

function initialState() {
  return {
    spacesMap: {},
    team: undefined,
    projectStates: [],
    sectionStates: [],
    subtaskCounts: {},
    projectId: undefined,
    columnTasks: {},
    selectedTaskById: {},
    pendingDrops: {},
    setModal: undefined,
    updateTask: undefined,
    moveProject: undefined,
  } satisfies Partial<TaskBoardState>;
}

export const useTaskBoardStore = create<TaskBoardState>()((set, get) => ({
  ...initialState(),
  hydrate: (partial) => set(partial),
  toggleTaskSelection: (task) => {
    const next = { ...get().selectedTaskById };
    if (next[task.id]) delete next[task.id];
    else next[task.id] = task;
    set({ selectedTaskById: next });
  },
  clearTaskSelection: () => {
    if (Object.keys(get().selectedTaskById).length === 0) return;
    set({ selectedTaskById: {} });
  },
  updateColumnSubtaskCounts: (columnId, tasks) => {
    const counts: Record<ID, number> = {};
    for (const task of tasks) {
      const parent = task.parentTask?.id;
      if (parent) counts[parent] = (counts[parent] ?? 0) + 1;
    }
    if (tasks.length === 0) partialCounts.delete(columnId);
    else partialCounts.set(columnId, counts);
    // A column's rows change on every drop and page; their subtasks seldom do.
    const next = summedCounts();
    if (!shallow(get().subtaskCounts, next)) set({ subtaskCounts: next });
  },
  addPendingDrop: (drop) => set({ pendingDrops: { ...get().pendingDrops, [drop.taskId]: drop } }),
  removePendingDrop: (drop) => {
    const { pendingDrops } = get();
    if (pendingDrops[drop.taskId] !== drop) return;
    const next = { ...pendingDrops };
    delete next[drop.taskId];
    set({ pendingDrops: next });
  },
}));

registerSessionReset(() => {
  partialCounts.clear();
  useTaskBoardStore.setState({ ...initialState(), columnTasks: {} });
});
