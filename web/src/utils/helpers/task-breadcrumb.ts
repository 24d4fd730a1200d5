import type { ID, Task } from '../../js/types';
import { ancestorIds } from './task-lineage';

export interface CrumbTask {
  id: ID;
  name: string;
}

type Known = Pick<Task, 'id' | 'name' | 'parentTask'>;

/**
 * The chain of a task's ancestors from the top down, then the task itself. The walk goes as
 * far as the client knows the tasks (`find`), and visits each once, so a loop ends it.
 */
export function breadcrumbChain(
  task: Known,
  find: (id: ID) => Known | null | undefined,
): CrumbTask[] {
  const parentOf = (id: ID) => {
    const known = find(id);
    return known ? (known.parentTask?.id ?? null) : undefined;
  };
  const ancestors = ancestorIds(task.id, task.parentTask?.id, parentOf);
  const nameOf = (id: ID) =>
    find(id)?.name ?? (id === task.parentTask?.id ? task.parentTask.name : undefined) ?? '';
  return [
    ...ancestors.reverse().map((id) => ({ id, name: nameOf(id) })),
    { id: task.id, name: task.name ?? '' },
  ];
}
