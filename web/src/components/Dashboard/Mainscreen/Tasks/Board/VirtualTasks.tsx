import { SortableContext, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { ownListeners } from '../../../../basics/dnd/own-listeners';
import { type Range, defaultRangeExtractor, useVirtualizer } from '@tanstack/react-virtual';
import { type CSSProperties, memo, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useTaskRow } from '../../../../../hooks/tasks/use-task-card';
import type { TaskResolvers } from '../../../../../hooks/tasks/use-task-resolvers';
import type { FilterType, ID, StateType, Task as TaskType } from '../../../../../js/types';
import { afterPaint } from '../../../../../utils/helpers/after-paint';
import { Task } from '../Task';
import { observeRectOrWindow, useNearView, useOffsetWithin } from './scroll-area';

/** Heights assumed for a card and a row until they have been measured. */
export const CARD_ESTIMATE = 118;
export const ROW_ESTIMATE = 36;
// Lower than any card: its padding, one line of name, its tag row and its field row.
const CARD_LEAST = 100;

/** More cards or rows than a column shows at first in a window of this height. */
export function screenRows(grid: boolean, height = window.innerHeight): number {
  return Math.ceil(height / (grid ? CARD_LEAST : ROW_ESTIMATE)) + 1;
}
/** The space between two cards or rows. */
const GAP = 6;
// Drawn beyond each end of the visible part, so that a quick scroll or a drag reaching the
// next card finds it mounted; from the frame after the first one on, which draws only what is
// in view.
const CARD_OVERSCAN = 2;
const ROW_OVERSCAN = 10;

/** False until the frame after the one that first draws the component has been painted. */
function usePaintedOnce(): boolean {
  const [painted, setPainted] = useState(false);
  useEffect(() => afterPaint(() => setPainted(true)), []);
  return painted;
}

/** The indexes to draw: the window's, plus the dragged item's wherever it is. */
export function withIndex(indexes: number[], index: number): number[] {
  if (index < 0 || indexes.includes(index)) return indexes;
  return [...indexes, index].sort((a, b) => a - b);
}

// A plain 2D shift: a 3D one gives every shifted card a compositing layer of its own, which the
// drop then has to take apart again before it can paint.
export function translated(transform: { x: number; y: number } | null): string | undefined {
  return transform ? `translate(${transform.x}px, ${transform.y}px)` : undefined;
}

const NO_SETTLING = () => false;

const SortableTask = memo(function SortableTask({
  task,
  index,
  top,
  column,
  filters,
  resolvers,
  measure,
}: {
  /** The column's row of the task; the card draws the whole row. */
  task: TaskType;
  index: number;
  /** Where the virtualizer placed it inside the list. */
  top: number;
  column: StateType;
  filters: FilterType;
  resolvers: TaskResolvers;
  measure: (element: HTMLDivElement | null) => void;
}) {
  const row = useTaskRow(task, resolvers);
  const { setNodeRef, attributes, listeners, transform, transition, isDragging } = useSortable({
    id: task.id,
    // A drop draws every card in its new place at once, within the drop's own frame: sliding
    // them there would first measure each one whose place changed.
    animateLayoutChanges: NO_SETTLING,
  });
  const ref = useCallback(
    (element: HTMLDivElement | null) => {
      setNodeRef(element);
      measure(element);
    },
    [setNodeRef, measure],
  );
  // Placed by `top`, so that the transform stays the drag library's to shift it by.
  const style: CSSProperties = {
    position: 'absolute',
    top,
    left: 0,
    width: '100%',
    transform: translated(transform),
    transition,
    opacity: isDragging ? 0.3 : undefined,
  };
  return (
    <div ref={ref} data-index={index} style={style} {...attributes} {...ownListeners(listeners)}>
      <Task task={row} view={filters.grid ? 'board' : 'list'} column={column} filters={filters} />
    </div>
  );
});

export interface VirtualTasksProps {
  column: StateType;
  tasks: TaskType[];
  filters: FilterType;
  resolvers: TaskResolvers;
  /** The element that scrolls the tasks: a board column's own area, or the whole list. */
  scroller: HTMLElement | null;
  /** The item being dragged, kept mounted however far it is scrolled away. */
  draggedId?: ID;
  /** While sections are reordered, where this one lies is not re-read. */
  frozen?: boolean;
}

/**
 * A column's cards or a section's rows, of which only those in and near the visible part of
 * the scroll area are mounted. The drag library still knows every id in order, so an index
 * it reports is an index into the whole column. Its column draws again on every change of a
 * drag; the window only when its own props change.
 */
export const VirtualTasks = memo(function VirtualTasks({
  column,
  tasks,
  filters,
  resolvers,
  scroller,
  draggedId,
  frozen = false,
}: VirtualTasksProps) {
  const grid = Boolean(filters.grid);
  const ids = useMemo(() => tasks.map((task) => task.id), [tasks]);
  const draggedIndex = draggedId === undefined ? -1 : ids.indexOf(draggedId);
  const container = useRef<HTMLDivElement>(null);
  const scrollMargin = useOffsetWithin(container, scroller, frozen);
  // A section scrolled wholly out of the list's view would still keep the rows of its nearest
  // end (the virtualizer clamps its window to the list), so it draws none until it is back.
  const near = useNearView(container, scroller);
  const painted = usePaintedOnce();

  const rangeExtractor = useCallback(
    (range: Range) => withIndex(defaultRangeExtractor(range), draggedIndex),
    [draggedIndex],
  );
  const estimateSize = useCallback(() => (grid ? CARD_ESTIMATE : ROW_ESTIMATE), [grid]);
  const getItemKey = useCallback((index: number) => ids[index] ?? index, [ids]);
  // Nothing here is compiled to memoize: the virtualizer re-renders this component itself
  // whenever its window moves, and passes down only its stable measuring function.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: tasks.length,
    getScrollElement: () => scroller,
    observeElementRect: observeRectOrWindow,
    estimateSize,
    getItemKey,
    rangeExtractor,
    overscan: painted ? (grid ? CARD_OVERSCAN : ROW_OVERSCAN) : 0,
    gap: GAP,
    scrollMargin,
    useAnimationFrameWithResizeObserver: true,
  });

  return (
    <SortableContext id={column.id} items={ids} strategy={verticalListSortingStrategy}>
      <div
        ref={container}
        data-testid="column-tasks"
        className="relative w-full shrink-0"
        style={{ height: virtualizer.getTotalSize() }}
      >
        {virtualizer.getVirtualItems().map((item) => {
          const task = tasks[item.index];
          return task && (near || item.index === draggedIndex) ? (
            <SortableTask
              key={task.id}
              task={task}
              index={item.index}
              top={item.start - scrollMargin}
              column={column}
              filters={filters}
              resolvers={resolvers}
              measure={virtualizer.measureElement}
            />
          ) : null;
        })}
      </div>
    </SortableContext>
  );
});
