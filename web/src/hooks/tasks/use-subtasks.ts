import { useQuery } from '@apollo/client';
import { useEffect, useMemo, useRef, useState } from 'react';
import { GET_TASKS } from '../../js/queries';
import type { ID, Task } from '../../js/types';
import { findRoot, sortedChildren } from '../../utils/helpers/subtask-family';
import { sortSubtasks } from '../../utils/helpers/positions';
import { useTemplates } from '../templates/use-templates';
import { useTaskRoot } from './use-task-root';

/** Rows asked for per page of a parent's subtasks. */
export const SUBTASKS_PAGE_SIZE = 100;

export interface SubtasksOptions {
  /** The task open in the dialog. */
  taskId?: ID;
  /** Reads the templates instead of the space's tasks. */
  isTemplate?: boolean;
  /** Reads nothing at all. */
  skip?: boolean;
}

export interface SubtasksState {
  /** The top-level task of the open task's tree. */
  root: Task | undefined;
  /** The root's direct subtasks in the panel's order. */
  subtasks: Task[];
  /** True until the root and every page of its subtasks are in. */
  loading: boolean;
}

const NONE: Task[] = [];

/**
 * The pages of a parent's direct subtasks, read until a page brings nothing new: the service's
 * page size is its own, so a short page does not prove the end.
 */
function useChildren(root: Task | undefined, skip: boolean) {
  const rootId = root?.id;
  const projectId = root?.project?.id;
  const off = skip || !rootId || !projectId;
  const { data, loading, fetchMore } = useQuery<{ getTasksNew: Task[] | null }>(GET_TASKS, {
    variables: { project: projectId, parentTask: rootId, first: SUBTASKS_PAGE_SIZE },
    skip: off,
  });
  const rows = data?.getTasksNew ?? NONE;
  const [complete, setComplete] = useState<ID | undefined>();
  const paging = useRef<ID | undefined>(undefined);
  const hasFirstPage = Boolean(data) && !loading;

  useEffect(() => {
    if (off || !hasFirstPage || complete === rootId || paging.current === rootId) return;
    const id = rootId;
    paging.current = id;
    // Not cancelled on unmount: a development double mount must not leave it unfinished.
    void (async () => {
      const seen = new Set(rows.map((row) => row.id));
      let skipRows = rows.length;
      try {
        while (skipRows > 0) {
          const more = await fetchMore({ variables: { skip: skipRows } });
          const page = more.data?.getTasksNew ?? [];
          const fresh = page.filter((row) => !seen.has(row.id));
          if (fresh.length === 0) break;
          for (const row of fresh) seen.add(row.id);
          skipRows += page.length;
        }
      } catch {
        // What was read shows; the next opening tries again.
      }
      if (paging.current === id) paging.current = undefined;
      setComplete(id);
    })();
    // The first page's rows are read once, when paging starts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [off, hasFirstPage, complete, rootId, fetchMore]);

  return { rows: off ? NONE : rows, loading: !off && (loading || complete !== rootId) };
}

/** Every template task with its subtasks, each task once (the entry with its subtasks wins). */
function templateRows(tasks: readonly Task[]): Task[] {
  const byId = new Map<ID, Task>();
  for (const task of tasks) {
    byId.set(task.id, task);
    for (const sub of task.subtasks ?? []) if (!byId.has(sub.id)) byId.set(sub.id, sub);
  }
  return [...byId.values()];
}

/** The open task's family: the top of its tree and that task's direct subtasks. */
export function useSubtasks({
  taskId,
  isTemplate = false,
  skip = false,
}: SubtasksOptions): SubtasksState {
  const tree = useTaskRoot(taskId, skip || isTemplate);
  const children = useChildren(tree.root, skip || isTemplate);

  const { templates, loading: templatesLoading } = useTemplates();
  const template = useMemo(() => {
    if (skip || !isTemplate || !taskId) return undefined;
    const rows = templateRows(templates.flatMap((entry) => entry.tasks ?? []));
    const top = findRoot(taskId, rows);
    return top && { root: top, subtasks: [...(top.subtasks ?? [])].sort(sortSubtasks) };
  }, [skip, isTemplate, taskId, templates]);

  const subtasks = useMemo(
    () => (tree.root ? sortedChildren(tree.root.id, children.rows) : NONE),
    [tree.root, children.rows],
  );

  if (isTemplate) {
    return {
      root: template?.root,
      subtasks: template?.subtasks ?? NONE,
      loading: !skip && templatesLoading,
    };
  }
  return {
    root: tree.root,
    subtasks,
    loading: tree.loading || children.loading,
  };
}
