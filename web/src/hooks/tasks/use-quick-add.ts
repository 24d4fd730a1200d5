import { useQuery } from '@apollo/client';
import { useCallback, useRef } from 'react';
import { useTranslation } from 'react-i18next';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { GET_STATES_PROJECT } from '../../js/queries';
import type { StateType, TaskWriteResult } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { rcolor } from '../../utils/constants/colors';
import type { Grouping } from '../../utils/helpers/board-vocabulary';
import { statesInOrder } from '../../utils/helpers/done-names';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { quickAddVariables } from '../../utils/helpers/quick-add';
import { useSpaceData } from '../spaces/use-space-data';
import { useParams } from '../use-params';
import { useTaskCreate } from './use-task-create';

export interface QuickAdd {
  /**
   * Creates a task named `name` on top of `column`; undefined when nothing was sent (an empty
   * name, which is reported, or a send already under way).
   */
  addTask: (
    name: string,
    column: Pick<StateType, 'id' | 'value' | 'ids'>,
    grouping: Grouping,
  ) => Promise<TaskWriteResult | undefined>;
}

/** The quick add of the board's columns: a task from its name alone. */
export function useQuickAdd(): QuickAdd {
  const { t } = useTranslation();
  const { project, id: listId } = useParams();
  const { personalSpace } = useSpaceData({ skip: !!project });
  const { setTask } = useTaskCreate();
  const sending = useRef(false);
  const projectId = project ?? personalSpace?.id;
  // The new task's state must be one of its own space's: a task without one shows nowhere.
  const { data } = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: projectId },
    fetchPolicy: 'cache-first',
    skip: !projectId,
  });
  const spaceStates = data?.getStatesProject;

  const addTask = useCallback<QuickAdd['addTask']>(
    async (name, column, grouping) => {
      if (sending.current) return undefined;
      if (!name.trim()) {
        dispatchToast({
          variant: 'info',
          title: t('toasts.task_name_title', 'Task Name '),
          description: t('toasts.task_name_empty', 'cannot be empty'),
        });
        return undefined;
      }
      sending.current = true;
      try {
        // Read at the moment of sending: the column as it shows now.
        const board = useTaskBoardStore.getState();
        const variables = quickAddVariables({
          id: generateCuid(),
          name,
          grouping,
          column,
          shown: board.columnTasks[column.id] ?? [],
          firstStateId:
            statesInOrder(spaceStates ?? [])[0]?.id ?? statesInOrder(board.sectionStates)[0]?.id,
          projectId,
          listId,
          currentUserId: cookieUserId(),
          color: rcolor(),
          now: new Date(),
        });
        return await setTask({ variables });
      } finally {
        sending.current = false;
      }
    },
    [listId, projectId, setTask, spaceStates, t],
  );

  return { addTask };
}
