import type { ReactNode } from 'react';
import type { Task } from '../../../../js/types';

export interface TaskMenuProps {
  /** "context" opens on a right click; anything else is a drop-down on the trigger. */
  menu?: string;
  task: Task;
  /** "basic" on board cards and rows, "task" in the dialog, "subtask" in the subtasks panel. */
  version?: 'basic' | 'task' | 'subtask';
  /** The element id of the task's name, edited in place by "Rename". */
  tag?: string;
  onOpenChange?: (open: boolean) => void;
  children: ReactNode;
}

/**
 * The one menu of a task. Its items come with the task dialog; until then the trigger is
 * drawn as it is and opens nothing, so no card shows a menu button that does nothing.
 */
export function TaskMenu({ children }: TaskMenuProps) {
  return <>{children}</>;
}
