import { type DocumentNode, gql, useQuery } from '@apollo/client';
import {
  startTransition,
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
} from 'react';
import { useShallow } from 'zustand/react/shallow';
import {
  PERSONAL_BOARD,
  useCollapsedColumnsStore,
} from '../../components/stores/use-collapsed-columns-store';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { GET_TASKS } from '../../js/queries';
import type { ID, Task } from '../../js/types';
import {
  type ColumnFilters,
  TASKS_PAGE_SIZE,
  type TaskColumn,
  type TaskNarrowing,
  columnMembers,
  narrowColumnTasks,
  withPendingDrops,
} from '../../utils/helpers/column-tasks';
import { afterPaint } from '../../utils/helpers/after-paint';
import { dueZoneSort } from '../../utils/helpers/due-date-bucket';
import { positionFieldOf } from '../../utils/helpers/sort-items';
import { type TaskResolvers, resolveTaskRow, useTaskResolvers } from './use-task-resolvers';

export { TASKS_PAGE_SIZE, type TaskColumn };

export interface ColumnTasksOptions {
  /** The column's id and grouping variable; none asks for the whole space. */
  column?: TaskColumn;
  /** The space; none in all spaces. */
  projectId?: ID;
  /** The route's list segment: a list id, or "unassigned". */
  listId?: string;
  filters?: ColumnFilters;
  /** Sends nothing, as for a column not yet in view. */
  skip?: boolean;
  sort?: string;
  sortDirection?: string;
  resolvers?: TaskResolvers;
  /**
   * How many of the loaded rows the first paint under the default order draws (the head by
   * that order), the rest a moment later; every row at once when not given.
   */
  headRows?: number;
}

export interface ColumnTasks {
  /**
   * What the column shows: its members narrowed by the settings, in display order. Each row
   * carries what the column orders, narrows and places by; `useTaskRow` reads a whole row.
   */
  tasks: Task[];
  /** Every loaded row, resolved. */
  rawTasks: Task[];
  /**
   * How many of the loaded rows belong in the column (state, list, due bucket), before the
   * search and filter; it grows as pages load, and `hasMore` says whether more may follow.
   */
  nTasks: number;
  /** The first page has not arrived yet. */
  loading: boolean;
  /** Every loaded row is read; false while a first paint draws only the head of them. */
  whole: boolean;
  loadingMore: boolean;
  hasMore: boolean;
  loadMore: () => Promise<void>;
  refetch: () => Promise<unknown>;
}

interface Paging {
  key: string;
  pages: number;
  ended: boolean;
}

const NONE: Task[] = [];

// What a column reads of each row: the fields it orders, counts, narrows, searches and places
// a drop or a quick add by, the others only while a setting looks at them. Its cards read
// their whole rows themselves, so a long column pays for these few fields of every row and
// the full rows of the shown cards only.
const ROW_FIELDS = [
  'id',
  'name',
  'positionSection',
  'positionDuedate',
  'positionAsignee',
  'completedAt',
  'updatedAt',
  'deletedAt',
  'stateProject { id value }',
  'parentTask { id }',
];
const REFERENCE_FIELDS = ['sprint { id }', 'tags { id }', 'users { id }', 'project { id }'];

const PRIORITY_FILTERS = new Set(['low', 'normal', 'high', 'urgent']);
const REFERENCE_ORDERS = new Set(['assignee', 'author', 'sprint']);

/** Whether the column's narrowing reads a row's list, tags, people or space. */
export function readsReferences(listId: string | undefined, filters?: ColumnFilters): boolean {
  if (listId) return true;
  const filter = filters?.filter;
  if (filter && filter !== 'all' && filter !== 'folder' && !PRIORITY_FILTERS.has(filter)) {
    return true;
  }
  return REFERENCE_ORDERS.has(filters?.order ?? '');
}

/** The fields a column reads of each of its rows under these settings. */
export function columnRowFields(
  { listId, duedate }: Pick<TaskNarrowing, 'listId' | 'duedate'>,
  filters?: ColumnFilters,
): string[] {
  const order = filters?.order ?? '';
  const fields = [...ROW_FIELDS];
  if ((duedate && duedate !== 'recently') || order === 'duedate') fields.push('deadline');
  if (PRIORITY_FILTERS.has(filters?.filter ?? '') || order === 'priority') {
    fields.push('priority');
  }
  if (order === 'uploaded') fields.push('createdAt');
  if (readsReferences(listId, filters)) fields.push(...REFERENCE_FIELDS);
  return fields;
}

// The list as the page query stores it (same field, same arguments), read from the cache only;
// the same fields give the same document.
function columnRowsQuery(fields: readonly string[]): DocumentNode {
  const selection = fields.join('\n');
  return gql`
    query ColumnRows(
      $head: Int
      $headBy: String
      $project: ID
      $stateProject: ID
      $assignees: [ID]
      $duedate: String
      $first: Int
      $skip: Int
      $sort: String
      $sortDirection: String
    ) {
      getTasksNew(
        head: $head
        headBy: $headBy
        project: $project
        stateProject: $stateProject
        assignees: $assignees
        duedate: $duedate
        first: $first
        skip: $skip
        sort: $sort
        sortDirection: $sortDirection
      ) {
        ${selection}
      }
    }
  `;
}

/**
 * One column's tasks, ten a page: the query of its grouping variable, paging by `skip`, the
 * client-side narrowing, and its rows published into the board store under its id.
 */
export function useColumnTasks({
  column = {},
  projectId,
  listId,
  filters,
  skip = false,
  sort,
  sortDirection,
  resolvers: given,
  headRows,
}: ColumnTasksOptions = {}): ColumnTasks {
  const { id: columnId, stateProject, duedate } = column;
  const assigneeKey = column.assignees ? column.assignees.join(',') : undefined;
  // A due-date column names the browser's zone, so the service files deadlines as drawn here.
  const sent = sort ?? (duedate && duedate !== 'recently' ? dueZoneSort() : undefined);

  const collapsed = useCollapsedColumnsStore((state) =>
    filters?.grid === true && columnId !== undefined
      ? state.isCollapsed(projectId ?? PERSONAL_BOARD, columnId)
      : false,
  );

  const variables = useMemo(
    () => ({
      project: projectId,
      first: TASKS_PAGE_SIZE,
      skip: 0,
      ...(stateProject !== undefined && { stateProject }),
      ...(assigneeKey !== undefined && { assignees: assigneeKey ? assigneeKey.split(',') : [] }),
      ...(duedate !== undefined && { duedate }),
      ...(sent !== undefined && { sort: sent }),
      ...(sortDirection !== undefined && { sortDirection }),
    }),
    [projectId, stateProject, assigneeKey, duedate, sent, sortDirection],
  );
  const key = JSON.stringify([projectId, stateProject, assigneeKey, duedate, sent, sortDirection]);

  const skipped = skip || collapsed;
  // A column's first paint reads the head of its rows by its default order only, and the
  // cache then reads the fields of those rows only: a long column is drawn without waiting
  // for all of them. The whole list follows once that paint is done. Any other order must see
  // every row.
  const [wholeRead, setWholeRead] = useState(headRows === undefined);
  const headBy = filters?.order === 'default' ? positionFieldOf(filters.group) : undefined;
  const head = wholeRead || headBy === undefined ? undefined : headRows;
  useEffect(() => {
    if (head === undefined || skipped) return;
    return afterPaint(() => startTransition(() => setWholeRead(true)));
  }, [head, skipped]);
  const rowsVariables = useMemo(
    () => (head === undefined ? variables : { ...variables, head, headBy }),
    [variables, head, headBy],
  );
  const rowsQuery = useMemo(
    () => columnRowsQuery(columnRowFields({ listId, duedate }, filters)),
    [listId, duedate, filters],
  );
  // The column watches its rows in the cache; its pages come from the network through the
  // full query, which writes whole rows for the cards without reading them back.
  const query = useQuery<{ getTasksNew?: Task[] | null }>(rowsQuery, {
    variables: rowsVariables,
    skip: skipped,
    fetchPolicy: 'cache-only',
    returnPartialData: true,
  });
  const { fetchMore } = query;
  const listed = query.data?.getTasksNew;
  const rows = listed ?? NONE;
  const fetchPage = useCallback(
    (skipRows: number) =>
      fetchMore<{ getTasksNew: Task[] | null }>({
        query: GET_TASKS,
        variables: { ...variables, skip: skipRows },
      }),
    [fetchMore, variables],
  );
  const refetch = useCallback(() => fetchPage(0), [fetchPage]);

  // The first page is asked for whenever the column shows and its variables are new to it.
  const [answered, setAnswered] = useState<string | undefined>(undefined);
  const requested = useRef<string | undefined>(undefined);
  useEffect(() => {
    if (skipped) {
      requested.current = undefined;
      return;
    }
    if (requested.current === key) return;
    requested.current = key;
    const settle = () => {
      if (requested.current === key) setAnswered(key);
    };
    fetchPage(0).then(settle, settle);
  }, [skipped, key, fetchPage]);
  const firstPageDue = !skipped && listed == null && answered !== key;

  const resolvers = useTaskResolvers(given);
  const rawTasks = useMemo(
    () => rows.map((row) => resolveTaskRow(row, resolvers)),
    [rows, resolvers],
  );
  const narrowing = useMemo(
    () => ({ stateProject, listId, duedate }),
    [stateProject, listId, duedate],
  );
  const members = useMemo(() => columnMembers(rawTasks, narrowing), [rawTasks, narrowing]);
  const narrowed = useMemo(
    () => narrowColumnTasks(rawTasks, narrowing, filters),
    [rawTasks, narrowing, filters],
  );
  // A card let go here, or taken away, is drawn so before the cache has the move.
  const drops = useTaskBoardStore(
    useShallow((s) =>
      Object.values(s.pendingDrops).filter(
        (drop) => columnId !== undefined && (drop.from === columnId || drop.to === columnId),
      ),
    ),
  );
  const tasks = useMemo(
    () => (drops.length === 0 ? narrowed : withPendingDrops(columnId, narrowed, drops)),
    [columnId, narrowed, drops],
  );
  // A head whose rows are all narrowed away says nothing of the rest: still loading.
  const whole = head === undefined || rows.length < head;
  const loading = firstPageDue || (!whole && tasks.length === 0);

  // Paging starts over (one page, end not found) whenever the query's variables change.
  const [paging, setPaging] = useState<Paging>({ key, pages: 1, ended: false });
  const current = paging.key === key ? paging : { key, pages: 1, ended: false };
  const hasMore = !current.ended && rows.length >= TASKS_PAGE_SIZE;
  const [loadingMore, setLoadingMore] = useState(false);

  // Read by loadMore when it runs, not when it was made; the flag lives outside rendering so
  // that two calls in one tick send one request.
  const latest = useRef({ key, pages: current.pages, hasMore, loading, fetchPage });
  useLayoutEffect(() => {
    latest.current = { key, pages: current.pages, hasMore, loading, fetchPage };
  });
  const inFlight = useRef(false);

  const loadMore = useCallback(async () => {
    const {
      key: asked,
      pages,
      hasMore: more,
      loading: busy,
      fetchPage: fetchNext,
    } = latest.current;
    if (!more || busy || inFlight.current) return;
    inFlight.current = true;
    setLoadingMore(true);
    try {
      const result = await fetchNext(pages * TASKS_PAGE_SIZE);
      const got = result.data?.getTasksNew?.length ?? 0;
      setPaging((prev) => {
        // An answer for variables the column no longer shows counts for nothing.
        if (latest.current.key !== asked) return prev;
        const base = prev.key === asked ? prev : { key: asked, pages: 1, ended: false };
        return {
          key: asked,
          pages: base.pages + (got > 0 ? 1 : 0),
          ended: got < TASKS_PAGE_SIZE,
        };
      });
    } catch {
      // A failed page changes nothing; scrolling or the button asks again.
    } finally {
      inFlight.current = false;
      setLoadingMore(false);
    }
  }, []);

  // A column whose loaded rows are all narrowed away would show its empty state for good
  // (nothing to scroll), so it asks for the next page itself, once per new row count, until
  // it shows something or the end is found.
  const autoPagedAt = useRef<string | undefined>(undefined);
  useEffect(() => {
    if (tasks.length > 0 || !hasMore || loading || loadingMore) return;
    const mark = `${key}:${rows.length}`;
    if (autoPagedAt.current === mark) return;
    autoPagedAt.current = mark;
    void loadMore();
  }, [tasks.length, hasMore, loading, loadingMore, key, rows.length, loadMore]);

  // Publishing: the map is changed in place so that cards do not re-render; readers read it
  // when they act.
  useEffect(() => {
    if (columnId === undefined) return;
    const board = useTaskBoardStore.getState();
    board.columnTasks[columnId] = tasks;
    board.updateColumnSubtaskCounts(columnId, rawTasks);
  }, [columnId, tasks, rawTasks]);
  useEffect(() => {
    if (columnId === undefined) return;
    return () => {
      const board = useTaskBoardStore.getState();
      delete board.columnTasks[columnId];
      board.updateColumnSubtaskCounts(columnId, []);
    };
  }, [columnId]);

  return {
    tasks,
    rawTasks,
    nTasks: members.length,
    loading,
    whole,
    loadingMore,
    hasMore,
    loadMore,
    refetch,
  };
}
