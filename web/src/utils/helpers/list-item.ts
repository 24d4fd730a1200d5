import type { DateValue } from '../../js/types/common';

interface Ref {
  id?: string | null;
}

interface NamedRef extends Ref {
  name?: string | null;
}

interface PersonRef extends Ref {
  firstname?: string | null;
  lastname?: string | null;
}

/**
 * What the list screens filter and sort on, common to tasks, files, folders, documents and
 * lists; every field is optional because each kind carries only some of them.
 */
export interface ListItem {
  __typename?: string;
  id?: string | null;
  name?: string | null;
  title?: string | null;
  /** A file's MIME type. */
  type?: string | null;
  category?: string | null;
  state?: { value?: string | null } | null;
  stateProject?: { value?: string | null } | null;
  completedAt?: DateValue | null;
  createdAt?: DateValue | null;
  updatedAt?: DateValue | null;
  deadline?: DateValue | null;
  priority?: number | null;
  folder?: Ref | null;
  sprint?: NamedRef | null;
  tags?: readonly (Ref | null)[] | null;
  users?: readonly (PersonRef | null)[] | null;
  author?: PersonRef | null;
  project?: Ref | null;
  shared?: boolean | null;
  positionSection?: number | null;
  positionDuedate?: number | null;
  positionAsignee?: number | null;
}

export type ListItemKind = 'folder' | 'file' | 'doc' | 'task';

export function listItemKind(item: ListItem): ListItemKind {
  if (item.__typename === 'Folder') return 'folder';
  if (item.__typename === 'File') return 'file';
  if (item.__typename === 'Wall') return 'doc';
  if (item.__typename === 'Task') return 'task';
  if (item.type && item.category !== undefined) return 'file';
  if (item.title !== undefined && item.name === undefined) return 'doc';
  return 'task';
}

export function timeOf(value: DateValue | null | undefined): number {
  if (value == null || value === '') return NaN;
  return value instanceof Date ? value.getTime() : new Date(value).getTime();
}
