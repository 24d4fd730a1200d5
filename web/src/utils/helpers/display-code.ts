import type { Task } from '../../js/types';

/**
 * The first three characters of a space's name in upper case, counted by code point so that
 * a name beginning with an emoji or another astral character is never cut inside it.
 */
export function spaceNamePrefix(name: string | null | undefined): string {
  return Array.from((name ?? '').trim())
    .slice(0, 3)
    .join('')
    .toUpperCase();
}

/**
 * The short code a task is quoted by: the first three letters of its space's name in upper
 * case, "-" and its running number, e.g. "DES-42". Empty while the service has given no number.
 */
export function displayCode(task: Pick<Task, 'idCode' | 'project'>): string {
  const code = task.idCode;
  if (code === undefined || code === null || code === '') return '';
  return `${spaceNamePrefix(task.project?.name)}-${code}`;
}
