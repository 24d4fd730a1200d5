import { useCallback } from 'react';
import type { Task, TaskWriteResult } from '../../js/types';
import { rcolor } from '../../utils/constants/colors';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { newSubtaskVariables } from '../../utils/helpers/subtask-family';
import { useTaskCreate } from './use-task-create';

export interface AddSubtaskState {
  /**
   * Creates a subtask named `name` at the bottom of `root`'s subtasks; answers after the
   * service, or undefined for an empty name, which sends nothing.
   */
  addSubtask: (
    name: string,
    root: Task,
    subtasks: readonly Task[],
  ) => Promise<TaskWriteResult | undefined>;
}

export function useAddSubtask(): AddSubtaskState {
  const { setTask } = useTaskCreate();
  const addSubtask = useCallback<AddSubtaskState['addSubtask']>(
    async (name, root, subtasks) => {
      const trimmed = name.trim();
      if (!trimmed) return undefined;
      const variables = newSubtaskVariables(
        root,
        subtasks,
        cookieUserId(),
        generateCuid(),
        rcolor(),
        trimmed,
      );
      return setTask({ variables });
    },
    [setTask],
  );
  return { addSubtask };
}
