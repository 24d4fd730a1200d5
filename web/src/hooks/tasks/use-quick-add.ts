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
   * Creates a task named `name` on top of `column`, after any send still under way; undefined
   * for an empty name, which is reported and not sent.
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
  // Sends one after another, so that each new task is placed, when its turn comes, on top of
  // the one before, and a name typed while the previous one is on its way is not lost.
  const queue = useRef<Promise<unknown>>(Promise.resolve());
  const projectId = project ?? personalSpace?.id;
  // The new task's state must be one of its own space's: a task without one shows nowhere.
  const { data } = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: projectId },
    fetchPolicy: 'cache-first',
    skip: !projectId,
  });
  const spaceStates = data?.getStatesProject;

  const addTask = useCallback<QuickAdd['addTask']>(
    (name, column, grouping) => {
      if (!name.trim()) {
        dispatchToast({
          variant: 'info',
          title: t('toasts.task_name_title', 'Task Name '),
          description: t('toasts.task_name_empty', 'cannot be empty'),
        });
        return Promise.resolve(undefined);
      }
      const send = () => {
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
        return setTask({ variables });
      };
      const turn = queue.current.then(send);
      queue.current = turn.catch(() => undefined);
      return turn;
    },
    [listId, projectId, setTask, spaceStates, t],
  );

  return { addTask };
}
