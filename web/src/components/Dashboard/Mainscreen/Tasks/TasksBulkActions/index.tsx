import type { ID } from '../../../../../js/types';

export interface TasksBulkActionsProps {
  projectId?: ID;
}

/** The list view's bar for the selected tasks. */
export function TasksBulkActions({ projectId }: TasksBulkActionsProps) {
  void projectId;
  return null;
}

export default TasksBulkActions;
