import type { Project, Task } from '../../js/types';
import { spaceNamePrefix } from './display-code';

/** Lower case, every run of characters other than a–z and 0–9 as one "-", none at either end. */
export function branchSlug(text: string | null | undefined): string {
  return (text ?? '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}

// Git refuses blanks in a branch name; a key or name prefix that has one gets "-" instead.
const noBlanks = (text: string) => text.trim().replace(/\s+/g, '-');

/**
 * The branch a task is worked on: "<space slug>/<prefix>-<number>-<task slug>", e.g.
 * "web-app/WEB-12-fix-login-2fa". The prefix is the space's key, else the first three letters
 * of its name in upper case, else "TSK"; the number is the task's `idCode`, else "000"; the
 * task slug falls back to "task"; a space whose name gives no slug adds no folder.
 */
export function branchName(
  task: Pick<Task, 'idCode' | 'name'>,
  space: Pick<Project, 'key' | 'name'> | null | undefined,
): string {
  const prefix = noBlanks(space?.key ?? '') || noBlanks(spaceNamePrefix(space?.name)) || 'TSK';
  const code = task.idCode;
  const number = code === undefined || code === null || code === '' ? '000' : String(code);
  const branch = `${prefix}-${number}-${branchSlug(task.name) || 'task'}`;
  const folder = branchSlug(space?.name);
  return folder ? `${folder}/${branch}` : branch;
}
