import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { SET_TASK } from '../../js/queries/tasks';
import type { Task, TaskWriteResult } from '../../js/types/tasks';
import { updateTaskCache } from '../../utils/cache-utils';

export interface TaskCreateOptions {
  /** The task's fields as the wire takes them, with the client's id. */
  variables: Record<string, unknown> & { id: string; name: string };
  onCompleted?: (task: Task) => void;
}

/** Creates a task; answers whether the service took it, after its answer. */
export function useTaskCreate(): { setTask(options: TaskCreateOptions): Promise<TaskWriteResult> } {
  // The answer is read as a plain record: the task type is too deep for the client's typings.
  const [mutate] = useMutation<{ setTask: Record<string, unknown> | null }>(SET_TASK, {
    errorPolicy: 'all',
    update: (cache, { data }) => {
      if (data?.setTask) updateTaskCache(cache, data.setTask);
    },
  });
  const setTask = useCallback(
    async ({ variables, onCompleted }: TaskCreateOptions): Promise<TaskWriteResult> => {
      try {
        const { data, errors } = await mutate({ variables });
        const task = (data?.setTask ?? null) as Task | null;
        const error = errors?.[0]?.message;
        if (error !== undefined || !task) return { ok: false, task, error: error ?? 'No task' };
        onCompleted?.(task);
        return { ok: true, task };
      } catch (error) {
        return { ok: false, error: error instanceof Error ? error.message : String(error) };
      }
    },
    [mutate],
  );
  return { setTask };
}
