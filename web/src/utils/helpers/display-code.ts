import type { Task } from '../../js/types';

/**
 * The short code a task is quoted by: the first three letters of its space's name in upper
 * case, "-" and its running number, e.g. "DES-42". Empty while the service has given no number.
 */
export function displayCode(task: Pick<Task, 'idCode' | 'project'>): string {
  const code = task.idCode;
  if (code === undefined || code === null || code === '') return '';
  const prefix = (task.project?.name ?? '').trim().slice(0, 3).toUpperCase();
  return `${prefix}-${code}`;
}
