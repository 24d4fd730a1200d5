import type { DateValue, EdiTaskVariables, ID, Task, TaskPriority } from '../../js/types';

/**
 * One change the bulk bar applies to every selected task. States, tags and lists belong to
 * one space (`spaceId`): they go only to the selected tasks of that space, since the board of
 * all spaces can hold tasks of any space and another space's state or list means nothing there.
 */
export type BulkChange =
  | { kind: 'state'; stateId: ID; spaceId?: ID }
  | { kind: 'tag'; tagId: ID; spaceId?: ID }
  | { kind: 'list'; listId: ID; spaceId?: ID }
  | { kind: 'priority'; priority: TaskPriority | null }
  | { kind: 'deadline'; deadline: DateValue | null };

export interface BulkPlan {
  /** One edit per task that changes. */
  variables: EdiTaskVariables[];
  /** Tasks that already carry the change: they count as done without a write. */
  unchanged: number;
}

function belongsTo(task: Pick<Task, 'project'>, spaceId: ID | undefined): boolean {
  return !!spaceId && task.project?.id === spaceId;
}

function tagIds(task: Pick<Task, 'tags'>): ID[] {
  return (task.tags ?? []).map((tag) => tag.id).filter((id): id is ID => !!id);
}

/** The edits one bulk change sends, in the order of the selection. */
export function bulkPlan(
  tasks: readonly Pick<Task, 'id' | 'project' | 'tags'>[],
  change: BulkChange,
): BulkPlan {
  const variables: EdiTaskVariables[] = [];
  let unchanged = 0;
  for (const task of tasks) {
    switch (change.kind) {
      case 'state':
        if (belongsTo(task, change.spaceId)) {
          variables.push({ id: task.id, stateProject: change.stateId });
        }
        break;
      case 'list':
        if (belongsTo(task, change.spaceId)) variables.push({ id: task.id, sprint: change.listId });
        break;
      case 'tag': {
        if (!belongsTo(task, change.spaceId)) break;
        const ids = tagIds(task);
        if (ids.includes(change.tagId)) unchanged += 1;
        else variables.push({ id: task.id, tags: [...ids, change.tagId] });
        break;
      }
      case 'priority':
        variables.push({ id: task.id, priority: change.priority });
        break;
      case 'deadline':
        variables.push({ id: task.id, deadline: change.deadline });
        break;
    }
  }
  return { variables, unchanged };
}

/** The summary toast's title: the count and "Task" for one, "Tasks" for several. */
export function bulkToastTitle(
  count: number,
  t: (key: string, fallback: string) => string,
): string {
  return `${count} ${count === 1 ? t('taskmanagement.task', 'Task') : t('taskmanagement.tasks', 'Tasks')}`;
}
