import { type ReactNode, useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { ID } from '../../../../../js/types';
import { ContextMenu } from '../../../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../../../prismel/components/DropdownMenu';
import { Icon, hvTask } from '../../../../../prismel/components/Icons';
import { TasksMenuContent } from './TasksMenuContent';

export { TasksMenuContent };

export interface TasksMenuProps {
  /** "context" opens on a right click on the children; anything else is a drop-down. */
  menu?: string;
  projectId?: ID;
  createTask: () => void;
  /** The trigger. */
  children: ReactNode;
}

/** The tasks screen's create menu: "New Task", and "New Section" inside a space. */
export function TasksMenu({ menu, projectId, createTask, children }: TasksMenuProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const newTask = (
    <>
      <Icon icon={hvTask} size="small" color="secondaryText" />
      {t('general.createtask', 'New Task')}
    </>
  );
  if (menu === 'context') {
    return (
      <ContextMenu onOpenChange={setOpen}>
        <ContextMenu.Trigger>{children}</ContextMenu.Trigger>
        <ContextMenu.Content>
          {open && (
            <>
              <ContextMenu.Item onSelect={createTask}>{newTask}</ContextMenu.Item>
              <TasksMenuContent projectId={projectId} menu="context" />
            </>
          )}
        </ContextMenu.Content>
      </ContextMenu>
    );
  }
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger>{children}</DropdownMenu.Trigger>
      <DropdownMenu.Content align="end">
        {open && (
          <>
            <DropdownMenu.Item onSelect={createTask}>{newTask}</DropdownMenu.Item>
            <TasksMenuContent projectId={projectId} menu="dropdown" />
          </>
        )}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default TasksMenu;
