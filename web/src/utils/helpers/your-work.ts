import type { Task } from '../../js/types';
import { isDoneIcon } from './state-icons';
import { toTime } from './date-helpers';

function deadlineTime(task: Pick<Task, 'deadline'>): number {
  const time = toTime(task.deadline);
  return Number.isNaN(time) ? Number.POSITIVE_INFINITY : time;
}

/**
 * The user's recent tasks as the home screen lists them: not in a done state (by its icon),
 * earliest deadline first, tasks without one last, equal ones in the service's order.
 */
export function yourWorkTasks<T extends Pick<Task, 'deadline' | 'stateProject'>>(
  tasks: readonly T[],
): T[] {
  return tasks
    .filter((task) => !isDoneIcon(task.stateProject?.icon))
    .map((task, index) => ({ task, index, at: deadlineTime(task) }))
    .sort((a, b) => (a.at === b.at ? a.index - b.index : a.at < b.at ? -1 : 1))
    .map(({ task }) => task);
}
