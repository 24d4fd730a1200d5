import type { Task } from '../../../../../js/types';

export interface SubtasksProps {
  /** The dialog's draft. */
  task: Partial<Task>;
  isNew: boolean;
  isSubtasksOpen: boolean;
  /** The task as last loaded from the service. */
  originalTask?: Task | null;
  isTemplate?: boolean;
}

/** The task's family beside the dialog: its top-level task and that task's direct subtasks. */
export default function Subtasks({ isNew, isSubtasksOpen, task }: SubtasksProps) {
  if (isNew || !isSubtasksOpen || !task.id) return null;
  return null;
}
