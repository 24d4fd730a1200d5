import { useApolloClient } from '@apollo/client';
import { TZDate } from '@date-fns/tz';
import { addDays, startOfDay } from 'date-fns';
import { useCallback, useLayoutEffect, useRef } from 'react';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { GET_STATES_PROJECT } from '../../js/queries';
import type { EdiTaskVariables, FilterType, ID, StateType, TaskUpdater } from '../../js/types';
import type { Grouping } from '../../utils/helpers/board-vocabulary';
import type { PendingDrop } from '../../utils/helpers/column-tasks';
import { type BoardPositionKey, planBoardPosition } from '../../utils/helpers/positions';
import { useTaskStateUpdate } from '../states/use-task-state-update';

/** One end of a drag: the drop area's id and the index in it. */
export interface DropLocation {
  droppableId: string;
  index: number;
}

/**
 * The end of a drag on the board. Columns form one drop area, "board"; each column's cards
 * form a drop area named by the column's id.
 */
export interface DropResult {
  draggableId: ID;
  /** "state" for a column, "task" for a card or row. */
  type: 'state' | 'task';
  source: DropLocation;
  /** None when the item was dropped outside every drop area. */
  destination?: DropLocation | null;
}

/** The drop area of the columns themselves. */
export const BOARD_DROP_AREA = 'board';

const POSITION_FIELDS: Record<Grouping, BoardPositionKey> = {
  section: 'positionSection',
  duedate: 'positionDuedate',
  assignee: 'positionAsignee',
};

/** The field that orders the cards of a grouping. */
export function positionField(grouping: string | undefined): BoardPositionKey {
  return POSITION_FIELDS[grouping as Grouping] ?? 'positionSection';
}

// The days from today at which a card dropped into a due-date column is due.
const DUE_SHIFTS: Record<string, number> = { overdue: -1, today: 0, next7days: 7, later: 14 };

const NO_ASSIGNEES = 'No Assignees';

// A hidden page paints no frames: past this the write goes out anyway.
const PAINT_WAIT_MS = 100;

/**
 * Resolves at the start of the frame after the next painted one (or after a short wait
 * without frames): work begun there is drawn in that frame, and what it sets off on a timer
 * (the cache's notices) in the next, so neither frame carries both.
 */
export function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      clearTimeout(fallback);
      resolve();
    };
    const fallback = setTimeout(finish, PAINT_WAIT_MS);
    requestAnimationFrame(() => requestAnimationFrame(finish));
  });
}

export interface DragVariablesInput {
  grouping: string | undefined;
  /** The column the card was dropped into. */
  column: Pick<StateType, 'id' | 'value' | 'ids'>;
  /** Whether the card stays in the column it came from. */
  sameColumn: boolean;
  now: Date;
  /** An IANA zone for "local" midnight; the system's zone when none. */
  timeZone?: string;
}

/**
 * What a drop changes besides the card's position, by grouping: the column's state, a
 * deadline at local midnight of the column's day (null for "No Due Date"), or the column's
 * assignees (none for "No Assignees"). A card reordered within its own due-date column
 * keeps its deadline, time of day included: it already lies in that column's range.
 */
export function dragVariables({
  grouping,
  column,
  sameColumn,
  now,
  timeZone,
}: DragVariablesInput): Partial<EdiTaskVariables> {
  if (grouping === 'duedate') {
    if (sameColumn) return {};
    if (column.value === 'unassigned') return { deadline: null };
    const shift = column.value === undefined ? undefined : DUE_SHIFTS[column.value];
    if (shift === undefined) return {};
    const today = timeZone ? new TZDate(now, timeZone) : now;
    // As a UTC instant whatever zone it was computed in.
    return { deadline: new Date(startOfDay(addDays(today, shift)).getTime()).toISOString() };
  }
  if (grouping === 'assignee') {
    if (column.value === NO_ASSIGNEES || column.id === 'no-assignees') return { users: [] };
    return { users: [...(column.ids ?? [])] };
  }
  return { stateProject: column.id };
}

export interface TaskDraggingOptions {
  filters: Pick<FilterType, 'group'>;
  /** The board's columns in display order. */
  columns: StateType[];
  projectId?: ID;
  updateTask: TaskUpdater;
}

export interface TaskDraggingState {
  /** The board's single drop handler. */
  handleDragEnd: (result: DropResult) => Promise<void>;
}

// The cached columns as the states query selects them.
type StateEntry = Pick<StateType, 'id' | 'value' | 'icon' | 'position'> & {
  __typename?: 'StateProject';
};
type StatesData = { getStatesProject: StateEntry[] | null };

function asEntries(columns: readonly StateEntry[]): StateEntry[] {
  return columns.map(({ id, value, icon, position }) => ({
    __typename: 'StateProject',
    id,
    value,
    icon,
    position,
  }));
}

function samePlaces(a: readonly StateEntry[], b: readonly StateEntry[]): boolean {
  return (
    a.length === b.length && a.every((s, i) => s.id === b[i]!.id && s.position === b[i]!.position)
  );
}

export function useTaskDragging({
  filters,
  columns,
  projectId,
  updateTask,
}: TaskDraggingOptions): TaskDraggingState {
  const client = useApolloClient();
  const { updateTaskStatesPositions } = useTaskStateUpdate();
  // The drop reads what was rendered last, not what was on screen when the drag began.
  const latest = useRef({ filters, columns, projectId, updateTask });
  useLayoutEffect(() => {
    latest.current = { filters, columns, projectId, updateTask };
  });

  const moveColumn = useCallback(
    async (result: DropResult, to: number): Promise<void> => {
      const { columns: current, projectId: space } = latest.current;
      const dragged = current.find((column) => column.id === result.draggableId);
      if (!dragged || !space) return;
      const order = current.filter((column) => column.id !== dragged.id);
      order.splice(Math.min(to, order.length), 0, dragged);
      const renumbered = order.map((column, i) => ({ ...column, position: i + 1 }));
      const query = { query: GET_STATES_PROJECT, variables: { project: space } };
      const previous = client.readQuery<StatesData>(query);
      client.writeQuery<StatesData>({
        ...query,
        data: {
          getStatesProject: asEntries(renumbered),
        },
      });
      const answer = await updateTaskStatesPositions(
        renumbered.map((column) => column.id),
        renumbered.map((column) => column.position),
      );
      if (answer.ok) return;
      // Put the old order back, unless a later reorder has replaced this one meanwhile.
      const now = client.readQuery<StatesData>(query)?.getStatesProject ?? [];
      if (!samePlaces(now, renumbered)) return;
      client.writeQuery<StatesData>({
        ...query,
        data: previous?.getStatesProject ? previous : { getStatesProject: asEntries(current) },
      });
    },
    [client, updateTaskStatesPositions],
  );

  const moveTask = useCallback(async (result: DropResult, to: DropLocation): Promise<void> => {
    const { columns: current, filters: settings, updateTask: update } = latest.current;
    const column = current.find((c) => c.id === to.droppableId);
    if (!column) return;
    const grouping = settings.group ?? 'section';
    const key = positionField(grouping);
    const sameColumn = result.source.droppableId === to.droppableId;
    // Read at drop time, not subscribed to: the column as shown, without the dragged card.
    const shown = useTaskBoardStore.getState().columnTasks[column.id] ?? [];
    const reference = shown.filter((task) => task.id !== result.draggableId);
    const plan = planBoardPosition(reference, to.index, key, result.draggableId);
    const moved: EdiTaskVariables = {
      id: result.draggableId,
      [key]: plan.position,
      ...dragVariables({ grouping, column, sameColumn, now: new Date() }),
    };
    const board = useTaskBoardStore.getState();
    const listed = board.columnTasks[result.source.droppableId]?.find(
      (task) => task.id === result.draggableId,
    );
    // The card is drawn in its new place with the drop's own frame; the cache's write (tens of
    // milliseconds on a long board) follows that frame's paint.
    const drop: PendingDrop | undefined = listed && {
      taskId: listed.id,
      from: result.source.droppableId,
      to: column.id,
      index: to.index,
      row: { ...listed, [key]: plan.position },
    };
    if (drop) board.addPendingDrop(drop);
    try {
      await afterNextPaint();
      // Neighbours are rewritten only when the gap at the drop was used up.
      await Promise.all([
        update({ variables: moved }),
        ...plan.renumbered.map(({ id, position }) =>
          update({ variables: { id, [key]: position } }),
        ),
      ]);
    } finally {
      // After the columns have been handed the cache's answer (or its undoing), which reaches
      // them on a timer of their own.
      if (drop) setTimeout(() => useTaskBoardStore.getState().removePendingDrop(drop), 0);
    }
  }, []);

  const handleDragEnd = useCallback(
    async (result: DropResult): Promise<void> => {
      const to = result.destination;
      if (!to) return;
      if (to.droppableId === result.source.droppableId && to.index === result.source.index) return;
      if (result.type === 'state') {
        // Only the section grouping's columns are real states that can be reordered.
        if ((latest.current.filters.group ?? 'section') !== 'section') return;
        await moveColumn(result, to.index);
        return;
      }
      await moveTask(result, to);
    },
    [moveColumn, moveTask],
  );

  return { handleDragEnd };
}
