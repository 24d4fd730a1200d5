import { memo, useCallback } from 'react';
import type { KeyboardEvent as ReactKeyboardEvent, MouseEvent as ReactMouseEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { TaskCardWrites } from '../../../../hooks/tasks/use-task-card';
import type { Task } from '../../../../js/types';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { ITEM_ATTR } from '../../../../utils/constants/item-attributes';
import { editVariables } from '../../../../utils/helpers/task-edit-variables';
import { DropdownSpaceItem, ListProjects } from '../../../basics/ListProjects';
import { SpaceBadge } from '../../../basics/SpaceBadge';
import { DueDateDropdown, taskDueDateProps } from '../../../basics/fields/DueDate';
import { StateDropdown } from '../../../basics/fields/StateDropdown';
import { TaskMenu } from '../../../basics/menus/TaskMenu';
import { FALLBACK_SPACE_COLOUR } from './space-colour';

// Elements whose own click must not also open the task.
const OWN_CLICKS = 'button, a, input, [role="menuitem"]';

export interface WorkRowProps {
  task: Task;
  writes: TaskCardWrites;
}

/** One of the user's tasks: state, name, space and due date, each changed in place. */
export const WorkRow = memo(function WorkRow({ task, writes }: WorkRowProps) {
  const { t } = useTranslation();
  const { updateTask, moveProject, setModal } = writes;
  const taskId = task.id;
  const update = useCallback(
    (partial: Partial<Task>) => void updateTask({ variables: editVariables(taskId, partial) }),
    [taskId, updateTask],
  );
  const nameId = `home-task-${task.id}`;
  const project = task.project ?? undefined;
  // A space without a colour draws its initial on the home screen's own fallback.
  const space = project && { ...project, color: project.color || FALLBACK_SPACE_COLOUR };

  const open = (event: ReactMouseEvent<HTMLDivElement>) => {
    const target = event.target as Element;
    // A click in a menu drawn outside the row still reaches it through the component tree.
    if (!event.currentTarget.contains(target)) return;
    const own = target.closest(OWN_CLICKS);
    if (own && event.currentTarget.contains(own)) return;
    if (document.getElementById(nameId)?.isContentEditable) return;
    setModal('task', { id: taskId });
  };
  const openByKey = (event: ReactKeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Enter' && event.target === event.currentTarget) {
      setModal('task', { id: taskId });
    }
  };

  return (
    <TaskMenu menu="context" task={task} tag={nameId}>
      <div
        {...{ [ITEM_ATTR]: task.id }}
        data-testid="home-task"
        tabIndex={0}
        onClick={open}
        onKeyDown={openByKey}
        className="flex h-9 shrink-0 cursor-pointer items-center gap-2 rounded-small px-1 outline-none hover:bg-hover focus-visible:ring-2 focus-visible:ring-blue"
      >
        <StateDropdown task={task} updateTask={update} />
        <span id={nameId} className="min-w-0 flex-1 truncate text-sm text-primaryText">
          {task.name}
        </span>
        <DropdownMenu>
          <DropdownMenu.Trigger>
            <button
              type="button"
              aria-label={space?.name ?? t('general.unassigned')}
              className="flex h-7 max-w-[110px] min-w-0 items-center rounded-small px-1 text-xs text-secondaryText hover:bg-secondary"
            >
              <SpaceBadge space={space} size="3xsmall" showName />
            </button>
          </DropdownMenu.Trigger>
          <DropdownMenu.Content position="bottom" className="max-h-[300px] w-60">
            <ListProjects
              element={task}
              Item={DropdownSpaceItem}
              onClick={(choice) => {
                if (choice && choice.id !== space?.id) void moveProject(task, choice);
              }}
            />
          </DropdownMenu.Content>
        </DropdownMenu>
        <span className="flex w-[92px] shrink-0 justify-end">
          <DueDateDropdown variant="tasklist" {...taskDueDateProps(task, update)} />
        </span>
      </div>
    </TaskMenu>
  );
});
