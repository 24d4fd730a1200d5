import {
  type Active,
  DndContext,
  type DragEndEvent,
  type DragOverEvent,
  type DragStartEvent,
  type Over,
  DragOverlay,
  KeyboardSensor,
  closestCorners,
  useSensor,
  useSensors,
} from '@dnd-kit/core';
import {
  SortableContext,
  hasSortableData,
  horizontalListSortingStrategy,
  sortableKeyboardCoordinates,
  verticalListSortingStrategy,
} from '@dnd-kit/sortable';
import { useEffect, useMemo, useState } from 'react';
import { useSpaceData } from '../../../../../hooks/spaces/use-space-data';
import { useTaskColumns } from '../../../../../hooks/tasks/use-task-columns';
import { BOARD_DROP_AREA, useTaskDragging } from '../../../../../hooks/tasks/use-task-dragging';
import { useTaskRow } from '../../../../../hooks/tasks/use-task-card';
import {
  type TaskResolvers,
  useTaskResolvers,
} from '../../../../../hooks/tasks/use-task-resolvers';
import { useTaskUpdate } from '../../../../../hooks/tasks/use-task-update';
import { useTeamCurrent } from '../../../../../hooks/teams/use-team-current';
import { useParams } from '../../../../../hooks/use-params';
import type { FilterType, Project, Task as TaskType, Team } from '../../../../../js/types';
import { Skeleton } from '../../../../../prismel/components/Skeleton';
import { cn } from '../../../../../prismel/utils/cn';
import { isGrouping } from '../../../../../utils/helpers/board-vocabulary';
import { resolveDoneState } from '../../../../../utils/helpers/done-names';
import { PromptPointerSensor } from '../../../../basics/dnd/prompt-pointer-sensor';
import { toDropResult } from '../../../../basics/dnd/to-drop-result';
import { useDashboardStore } from '../../../../stores/use-dashboard-store';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';
import { QuickSection } from '../QuickSection';
import { Task } from '../Task';
import { TasksBulkActions } from '../TasksBulkActions';
import { State } from './State';

export interface BoardProps {
  filters: FilterType;
}

/** Three columns of four placeholder rows, while no column is known yet. */
function BoardSkeleton({ grid }: { grid: boolean }) {
  return (
    <div
      data-testid="board-skeleton"
      className={cn('flex gap-1.5 p-3', grid ? 'flex-row' : 'flex-col')}
    >
      {[0, 1, 2].map((column) => (
        <div
          key={column}
          className={cn(
            'flex flex-col gap-2 rounded-lg bg-secondary p-2',
            grid ? 'w-[270px]' : 'w-full',
          )}
        >
          <Skeleton height={16} width={120} />
          {[0, 1, 2, 3].map((row) => (
            <Skeleton key={row} fullWidth height={grid ? 56 : 14} />
          ))}
        </div>
      ))}
    </div>
  );
}

// Made once: new options would give every card new listeners, drawing it again on each
// render of the board. A few pixels of travel before a drag, so that a click still opens a
// card or a menu.
const POINTER_OPTIONS = { activationConstraint: { distance: 5 } };
const KEYBOARD_OPTIONS = { coordinateGetter: sortableKeyboardCoordinates };

function findTask(id: string): TaskType | undefined {
  for (const tasks of Object.values(useTaskBoardStore.getState().columnTasks)) {
    const task = tasks.find((entry) => entry.id === id);
    if (task) return task;
  }
  return undefined;
}

/** The drop area a drag is over: the column of the card under it, or the column itself. */
function overColumn(over: Over | null): unknown {
  const sortable = (over?.data.current as { sortable?: { containerId?: unknown } } | undefined)
    ?.sortable;
  return sortable?.containerId ?? over?.id;
}

/** A card (or a row) is dragged, not a column. */
function isTaskDrag(active: Active): boolean {
  return !hasSortableData(active) || active.data.current.sortable.containerId !== BOARD_DROP_AREA;
}

/** What the columns draw of the drag under way. */
interface DragShown {
  /** The dragged card and the column it left; none while columns are reordered. */
  taskId?: string;
  from?: unknown;
  /** The column the dragged card is over. */
  over?: unknown;
}

/** The lifted card: the whole row of the task its column lists. */
function LiftedTask({
  task,
  resolvers,
  filters,
}: {
  task: TaskType;
  resolvers: TaskResolvers;
  filters: FilterType;
}) {
  const row = useTaskRow(task, resolvers);
  return <Task task={row} view={filters.grid ? 'board' : 'list'} filters={filters} />;
}

/** The columns of the open space (or of all spaces) as a board or a list. */
export function Board({ filters }: BoardProps) {
  const { project: projectId, id: listId } = useParams();
  const grouping = isGrouping(filters.group) ? filters.group : 'section';
  const grid = Boolean(filters.grid);
  const { spaces, personalSpace } = useSpaceData();
  const { team: currentTeam } = useTeamCurrent({ fetchPolicy: 'cache-only' });
  const team = currentTeam.id ? (currentTeam as Team) : undefined;
  const { columns, sectionStates, loading } = useTaskColumns(
    grouping,
    projectId,
    projectId ?? personalSpace?.id,
  );
  const resolvers = useTaskResolvers();
  const setModal = useDashboardStore((s) => s.setModal);
  const { updateTask, moveProject } = useTaskUpdate();

  const spacesMap = useMemo(
    () => Object.fromEntries((spaces ?? []).map((space) => [space.id, space as Project])),
    [spaces],
  );
  useEffect(() => {
    useTaskBoardStore.getState().hydrate({
      spacesMap,
      team,
      projectStates: columns,
      sectionStates,
      projectId,
      setModal,
      updateTask,
      moveProject,
    });
  }, [spacesMap, team, columns, sectionStates, projectId, setModal, updateTask, moveProject]);
  // A selection belongs to one space, list segment and view.
  useEffect(() => {
    const { clearTaskSelection } = useTaskBoardStore.getState();
    clearTaskSelection();
    return clearTaskSelection;
  }, [projectId, listId, grid]);

  const { handleDragEnd } = useTaskDragging({ filters, columns, projectId, updateTask });
  const sensors = useSensors(
    useSensor(PromptPointerSensor, POINTER_OPTIONS),
    useSensor(KeyboardSensor, KEYBOARD_OPTIONS),
  );
  const [dragged, setDragged] = useState<TaskType | undefined>();
  const [drag, setDrag] = useState<DragShown | null>(null);
  const onDragStart = ({ active }: DragStartEvent) => {
    setDragged(findTask(String(active.id)));
    setDrag(
      isTaskDrag(active)
        ? {
            taskId: String(active.id),
            from: hasSortableData(active) ? active.data.current.sortable.containerId : undefined,
          }
        : {},
    );
  };
  const onDragOver = ({ over }: DragOverEvent) => {
    const column = overColumn(over);
    setDrag((shown) => (shown && shown.over !== column ? { ...shown, over: column } : shown));
  };
  const onDragCancel = () => {
    setDragged(undefined);
    setDrag(null);
  };
  const onDragEnd = (event: DragEndEvent) => {
    setDragged(undefined);
    setDrag(null);
    const result = toDropResult(event);
    if (result) void handleDragEnd(result);
  };

  const doneId = useMemo(
    () => (grouping === 'section' ? resolveDoneState(sectionStates)?.id : undefined),
    [grouping, sectionStates],
  );
  const sections = grouping === 'section';

  if (loading && columns.length === 0) return <BoardSkeleton grid={grid} />;

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={closestCorners}
      onDragStart={onDragStart}
      onDragOver={onDragOver}
      onDragEnd={onDragEnd}
      onDragCancel={onDragCancel}
    >
      <div
        data-testid="board"
        data-view={grid ? 'board' : 'list'}
        className={cn(
          'flex min-h-0 flex-1 gap-1.5 p-3',
          grid ? 'flex-row items-start overflow-x-auto' : 'flex-col overflow-y-auto',
        )}
      >
        <SortableContext
          id={BOARD_DROP_AREA}
          items={columns.map((column) => column.id)}
          strategy={grid ? horizontalListSortingStrategy : verticalListSortingStrategy}
          disabled={!sections}
        >
          {columns.map((column) => (
            <State
              key={column.id}
              column={column}
              grouping={grouping}
              filters={filters}
              projectId={projectId}
              listId={listId}
              resolvers={resolvers}
              isDone={column.id === doneId}
              sortable={sections && Boolean(projectId)}
              // Only the column the card left keeps it mounted: the others are not drawn again.
              draggedId={drag?.from === column.id ? drag.taskId : undefined}
              tinted={drag?.taskId !== undefined && drag.over === column.id}
              frozen={drag !== null && drag.taskId === undefined}
            />
          ))}
        </SortableContext>
        {projectId && <QuickSection filters={filters} />}
      </div>
      {/* Let go, the card is drawn in its new place at once: a lifted copy flying there first
          would keep the card itself hidden for the flight. */}
      <DragOverlay dropAnimation={null}>
        {dragged ? (
          <div
            data-testid="drag-overlay"
            className="w-[258px] rotate-[1.5deg] scale-[1.02] cursor-grabbing shadow-xl"
          >
            <LiftedTask task={dragged} resolvers={resolvers} filters={filters} />
          </div>
        ) : null}
      </DragOverlay>
      {!grid && <TasksBulkActions projectId={projectId} />}
    </DndContext>
  );
}

export default Board;
