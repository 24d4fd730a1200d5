import { useApolloClient, useQuery } from '@apollo/client';
import { GET_TASK } from '../../js/queries';
import type { ID, Task } from '../../js/types';
import { findTaskInCache } from '../../utils/cache-utils';
import { type LineageRow, findRoot, missingAncestor } from '../../utils/helpers/subtask-family';
import { ancestorIds } from '../../utils/helpers/task-lineage';

export interface TaskRootState {
  /** The top-level task of the tree, read whole; undefined until it is known. */
  root: Task | undefined;
  /** True while an ancestor is still being read. */
  loading: boolean;
}

/** The stored parent of a task: only entries that hold the field say anything about it. */
function cachedLineage(client: ReturnType<typeof useApolloClient>, id: ID): LineageRow | null {
  const entry = findTaskInCache(client, id);
  if (!entry || !('parentTask' in entry)) return null;
  return { id, parentTask: entry.parentTask?.id ? { id: entry.parentTask.id } : null };
}

/**
 * The top of `taskId`'s tree. The walk up goes through what the cache knows (the board's
 * lists, tasks read before) and reads each parent it lacks with `GetTask`, one level per
 * answer; a loop or a parent that cannot be read ends it at the last known task.
 */
export function useTaskRoot(taskId: ID | undefined, skip = false): TaskRootState {
  const client = useApolloClient();
  const off = skip || !taskId;
  const open = useQuery<{ getTask: Task | null }>(GET_TASK, {
    variables: { id: taskId },
    skip: off,
  });
  const openTask = open.data?.getTask ?? undefined;

  const rows: LineageRow[] = [];
  if (!off && openTask) {
    rows.push({ id: openTask.id, parentTask: openTask.parentTask ?? null });
    // Each ancestor the cache holds joins the rows as the walk passes it.
    ancestorIds(openTask.id, openTask.parentTask?.id ?? null, (at) => {
      const row = cachedLineage(client, at);
      if (!row) return undefined;
      rows.push(row);
      return row.parentTask?.id ?? null;
    });
  }
  const missing = openTask ? missingAncestor(openTask.id, rows) : undefined;
  const ancestor = useQuery<{ getTask: Task | null }>(GET_TASK, {
    variables: { id: missing },
    skip: off || !missing,
  });
  const unreadable = Boolean(missing && ancestor.error);

  const top = openTask && (!missing || unreadable) ? findRoot(openTask.id, rows) : undefined;
  const rootId = top?.id;
  const rootQuery = useQuery<{ getTask: Task | null }>(GET_TASK, {
    variables: { id: rootId },
    skip: off || !rootId || rootId === openTask?.id,
  });
  const root = rootId === openTask?.id ? openTask : (rootQuery.data?.getTask ?? undefined);

  return {
    root: off ? undefined : root,
    loading: !off && (open.loading || ancestor.loading || (Boolean(rootId) && !root)),
  };
}
