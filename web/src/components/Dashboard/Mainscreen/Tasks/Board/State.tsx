import { useDroppable } from '@dnd-kit/core';
import { useSortable } from '@dnd-kit/sortable';
import { ownListeners } from '../../../../basics/dnd/own-listeners';
import {
  type CSSProperties,
  memo,
  useCallback,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
} from 'react';
import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import { useColumnScrollPaging } from '../../../../../hooks/tasks/use-column-scroll-paging';
import { useColumnTasks } from '../../../../../hooks/tasks/use-column-tasks';
import type { TaskResolvers } from '../../../../../hooks/tasks/use-task-resolvers';
import type { FilterType, ID, StateType } from '../../../../../js/types';
import { Button } from '../../../../../prismel/components/Button';
import { cn } from '../../../../../prismel/utils/cn';
import type { Grouping } from '../../../../../utils/helpers/board-vocabulary';
import { taskColumnOf } from '../../../../../utils/helpers/column-tasks';
import {
  PERSONAL_BOARD,
  useCollapsedColumnsStore,
} from '../../../../stores/use-collapsed-columns-store';
import { ColumnMenuButton, StateHeader, columnTitle, emptyStateImage } from '../StateHeader';
import { QuickTask } from '../QuickTask';
import { ColumnCaptions } from './ColumnCaptions';
import { ColumnPlaceholders, MorePlaceholders } from './ColumnPlaceholders';
import { VirtualTasks, screenRows, translated } from './VirtualTasks';
import { scrollParentOf } from './scroll-area';
import { useActivation } from './use-activation';

export interface StateProps {
  column: StateType;
  grouping: Grouping;
  filters: FilterType;
  projectId?: ID;
  listId?: string;
  resolvers: TaskResolvers;
  /** The finishing column, tinted green while a card is dragged over it. */
  isDone: boolean;
  /** Columns of the section grouping are dragged by their header. */
  sortable: boolean;
  /** The card being dragged, kept mounted in its column however far it is scrolled away. */
  draggedId?: ID;
  /** A card is being dragged over this column. */
  tinted?: boolean;
  /** Columns are being reordered: where this one's cards lie is not re-read meanwhile. */
  frozen?: boolean;
}

/**
 * One column: its header, its tasks (loaded once it comes near the visible area), its drop
 * area. The board tells it what a drag means for it, so that a move of a drag that changes
 * nothing for a column does not draw it again.
 */
export const State = memo(function State({
  column,
  grouping,
  filters,
  projectId,
  listId,
  resolvers,
  isDone,
  sortable,
  draggedId,
  tinted = false,
  frozen = false,
}: StateProps) {
  const { t } = useLightTranslation();
  const grid = Boolean(filters.grid);
  const board = projectId ?? PERSONAL_BOARD;
  const collapsed = useCollapsedColumnsStore(
    (s) => grid && (s.collapsedByProject[board]?.has(column.id) ?? false),
  );
  const { ref: activationRef, active: activated } = useActivation<HTMLDivElement>();
  const { tasks, loading, whole, loadingMore, hasMore, loadMore } = useColumnTasks({
    column: taskColumnOf(grouping, column),
    projectId,
    listId,
    filters,
    skip: !activated || collapsed,
    resolvers,
    // The head covers what the column shows at first: no more of its rows are read then.
    headRows: screenRows(grid),
  });
  const [closed, setClosed] = useState(false);
  const [quickOpen, setQuickOpen] = useState(false);
  const list = useRef<HTMLDivElement>(null);
  // The list pages by its button: its sections do not scroll by themselves.
  useColumnScrollPaging({ targetRef: list, enabled: grid && hasMore && !collapsed, loadMore });
  // A section re-opens whenever it has something to show again.
  const [shownBefore, setShownBefore] = useState(tasks.length);
  if (shownBefore !== tasks.length) {
    setShownBefore(tasks.length);
    if (tasks.length > 0 && closed) setClosed(false);
  }
  const open = grid || !closed;
  const openQuick = useCallback(() => setQuickOpen(true), []);
  const quickFilters = useMemo(() => ({ group: grouping }), [grouping]);
  const toggle = useCallback(() => setClosed((was) => !was), []);

  const columnSortable = useSortable({ id: column.id, disabled: !sortable });
  // Registered after the column's sortable under the same id and on the same element, so the
  // drop area that names the column is this plain one with the ids it shows: a card let go
  // anywhere on the column lands there, and a column let go on it takes its place.
  const { setNodeRef: setDropRef } = useDroppable({
    id: column.id,
    data: { items: tasks.map((task) => task.id) },
  });

  // A board column scrolls its own cards; the list's sections scroll together in the board.
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  useLayoutEffect(() => {
    setScroller(grid ? list.current : scrollParentOf(activationRef.current?.parentElement ?? null));
  }, [grid, open, collapsed, activationRef]);

  // Kept while the drag library's handles are, so that a drag does not draw the header again.
  const { attributes: handleAttributes, listeners: handleListeners } = columnSortable;
  const handle = useMemo(
    () => (sortable ? { ...handleAttributes, ...ownListeners(handleListeners) } : {}),
    [sortable, handleAttributes, handleListeners],
  );

  const setRefs = (element: HTMLDivElement | null) => {
    activationRef.current = element;
    columnSortable.setNodeRef(element);
    setDropRef(element);
  };
  const style: CSSProperties = {
    transform: translated(columnSortable.transform),
    transition: columnSortable.transition,
    opacity: columnSortable.isDragging ? 0.5 : undefined,
  };

  if (collapsed) {
    return (
      <div
        ref={setRefs}
        style={style}
        data-testid="collapsed-column"
        data-column-id={column.id}
        className="flex w-[42px] shrink-0 flex-col items-center gap-2 rounded-lg bg-secondary py-2"
      >
        <ColumnMenuButton state={column} filters={filters} tag={`text-dashboard-${column.id}`} />
        <span
          className="text-sm font-medium text-primaryText"
          style={{ writingMode: 'vertical-rl', transform: 'rotate(180deg)' }}
        >
          {column.value}
        </span>
        <span className="text-xs text-secondaryText">0</span>
      </div>
    );
  }

  // A column whose loaded rows are all narrowed away pages on by itself: it is still loading.
  const fetching = loading || loadingMore;
  const showPlaceholders = open && tasks.length === 0 && (!activated || fetching);
  const empty = open && activated && !fetching && tasks.length === 0;
  return (
    <div
      ref={setRefs}
      style={style}
      data-testid="board-column"
      data-column-id={column.id}
      className={cn(
        'flex shrink-0 flex-col rounded-lg bg-secondary',
        grid ? 'max-h-full w-[270px]' : 'w-full',
        tinted && !isDone && 'bg-hover',
        tinted && isDone && 'bg-green-500/10 ring-2 ring-inset ring-green-500',
      )}
    >
      <StateHeader
        state={column}
        filters={filters}
        // Until every loaded row is read the count would be too low.
        count={whole ? tasks.length : undefined}
        allSpaces={!projectId}
        // A long column's scroll area must not squeeze the header out of its height.
        className="shrink-0"
        {...(grid ? { onAdd: openQuick } : { open, onToggle: toggle })}
        {...handle}
      />
      {open && (
        <div
          ref={list}
          className={cn('flex min-h-8 flex-col gap-1.5 p-1.5', grid && 'overflow-y-auto')}
        >
          {!grid && <ColumnCaptions allSpaces={!projectId} />}
          {showPlaceholders && <ColumnPlaceholders grid={grid} />}
          {empty && (
            <div data-testid="column-empty" className="flex flex-col items-center gap-2 py-6">
              <img src={emptyStateImage(column.position)} alt="" width={80} height={80} />
              <p className="text-center text-xs text-secondaryText">
                {t('taskmanagement.emptystate', {
                  // The column's shown name: a due-date column's value is a key, not a title.
                  state: columnTitle(column.value, false, t),
                  defaultValue: 'There are no tasks in {{state}} at the moment',
                })}
              </p>
            </div>
          )}
          {tasks.length > 0 && (
            <VirtualTasks
              column={column}
              tasks={tasks}
              filters={filters}
              resolvers={resolvers}
              scroller={scroller}
              draggedId={draggedId}
              frozen={frozen}
            />
          )}
          {loadingMore && tasks.length > 0 && <MorePlaceholders grid={grid} />}
          {!grid && hasMore && !fetching && (
            <Button
              data-testid="load-more"
              variant="secondary"
              size="small"
              className="self-start"
              onClick={() => void loadMore()}
            >
              {t('general.loadmore', 'Load more')}
            </Button>
          )}
          <QuickTask
            filters={quickFilters}
            state={column}
            section={quickOpen}
            setSection={setQuickOpen}
          />
        </div>
      )}
    </div>
  );
});
