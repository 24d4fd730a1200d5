import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { Task } from '../../js/types';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { findSubtasksInCache } from '../../utils/cache-utils';
import { disintegrateItems } from '../../utils/helpers/disintegrate';
import { useTaskDelete } from './use-task-delete';

type DeletableTask = Pick<Task, 'id' | 'name' | 'logo' | 'color'>;

function TaskHeader({ task }: { task: DeletableTask }) {
  if (task.logo)
    return <img src={task.logo} alt="" className="size-[54px] rounded-lg object-cover" />;
  return (
    <span
      aria-hidden
      className="flex size-[54px] items-center justify-center rounded-lg text-2xl font-semibold text-white"
      style={{ backgroundColor: task.color }}
    >
      {Array.from(task.name?.trim() ?? '')[0]?.toUpperCase() ?? ''}
    </span>
  );
}

export interface TaskDialogsState {
  /** Asks before deleting; with cached subtasks, whether they go too. */
  handleDeleteTask: (task: DeletableTask) => void;
}

export function useTaskDialogs(): TaskDialogsState {
  const { t } = useTranslation();
  const client = useApolloClient();
  const { openDialog } = useDialog();
  const { delTask } = useTaskDelete();
  const setModal = useDashboardStore((s) => s.setModal);

  const handleDeleteTask = useCallback(
    (task: DeletableTask) => {
      const remove = (delSubtasks: boolean) => async () => {
        await disintegrateItems([task.id]);
        await delTask({ task: task.id, delSubtasks });
        setModal();
      };
      const header = { imageHeader: <TaskHeader task={task} />, title: task.name ?? '' };
      if (findSubtasksInCache(client, task.id).length > 0) {
        openDialog({
          ...header,
          body: t(
            'taskmanagement.delete-subtasks',
            'Do you want to delete all subtasks in this task?',
          ),
          primaryButton: {
            text: t('taskmanagement.delete-all', 'Delete All'),
            variant: 'cancel',
            onClick: () => void remove(true)(),
          },
          secondaryButton: {
            text: t('taskmanagement.keep-subtasks', 'Keep Subtasks'),
            onClick: () => void remove(false)(),
          },
        });
        return;
      }
      openDialog({
        ...header,
        body: t('messages.sure-remove', { name: t('taskmanagement.task') }),
        primaryButton: {
          text: t('general.delete'),
          variant: 'cancel',
          onClick: () => void remove(false)(),
        },
        secondaryButton: { text: t('general.cancel'), onClick: () => undefined },
      });
    },
    [client, delTask, openDialog, setModal, t],
  );

  return { handleDeleteTask };
}
