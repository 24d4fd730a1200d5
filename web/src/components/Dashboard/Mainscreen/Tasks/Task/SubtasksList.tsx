import { useState } from 'react';
import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import { useCachedSubtasks, useTaskCardState } from '../../../../../hooks/tasks/use-task-card';
import type { Task } from '../../../../../js/types';
import { DropdownMenu } from '../../../../../prismel/components/DropdownMenu';
import { Icon, hvSubtask } from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';
import { stateIcon } from '../../../../basics/StateIcon';

export interface SubtasksListProps {
  task: Task;
  /** Drawn on a board card rather than a list row. */
  listBoard?: boolean;
  /** Opens a task in the dialog. */
  openTask: (id: string) => void;
}

// The icon of a task that has no state.
const NO_STATE_ICON = 6;

/** The count of a task's subtasks on the board, opening a menu of those the cache holds. */
export function SubtasksList({ task, listBoard = false, openTask }: SubtasksListProps) {
  const { t } = useLightTranslation();
  const { subtaskCount } = useTaskCardState(task);
  const readSubtasks = useCachedSubtasks();
  const [subtasks, setSubtasks] = useState<Task[] | null>(null);
  if (subtaskCount === 0) return null;

  return (
    <DropdownMenu
      open={subtasks !== null}
      onOpenChange={(open) => setSubtasks(open ? readSubtasks(task.id) : null)}
    >
      <DropdownMenu.Trigger>
        <button
          type="button"
          aria-label={t('taskmanagement.subtasks', 'Subtasks')}
          className={cn(
            'flex shrink-0 items-center gap-1 rounded-small px-1 text-secondaryText hover:bg-hover',
            listBoard ? 'h-5 text-[11px]' : 'h-6 text-xs',
          )}
        >
          <Icon icon={hvSubtask} size="xsmall" />
          <span>{subtaskCount}</span>
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content className="max-h-[300px] w-64">
        {(subtasks ?? []).map((subtask) => (
          <DropdownMenu.Item key={subtask.id} onSelect={() => openTask(subtask.id)}>
            {stateIcon(subtask.stateProject?.icon ?? NO_STATE_ICON, 16)}
            <span className="truncate">{subtask.name}</span>
          </DropdownMenu.Item>
        ))}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
