import type { ID, StateType, Task } from '../../js/types';

/**
 * The task before (`up`) or after (`down`) the open one on the board: the columns in display
 * order, each column's shown tasks, as one list that wraps around at both ends. None when the
 * list holds at most one task or the open task is not on it.
 */
export function neighbourTask(
  columns: readonly Pick<StateType, 'id'>[],
  columnTasks: Readonly<Record<ID, readonly Task[] | undefined>>,
  openId: ID | undefined,
  direction: 'up' | 'down',
): Task | undefined {
  const list = columns.flatMap((column) => columnTasks[column.id] ?? []);
  if (list.length <= 1 || !openId) return undefined;
  const at = list.findIndex((task) => task.id === openId);
  if (at < 0) return undefined;
  const step = direction === 'down' ? 1 : -1;
  return list[(at + step + list.length) % list.length];
}
