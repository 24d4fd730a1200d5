import type { DateValue, ID, IsoDateTime } from './common';
import type { Project, Tag } from './projects';
import type { Task } from './tasks';
import type { WallType } from './docs';

export type TemplateKind = 'task' | 'doc' | 'list' | 'space';

/** A saved task, document, list or space used to create new ones. */
export interface Template {
  __typename?: string;
  id: ID;
  name?: string;
  type?: TemplateKind;
  createdAt?: DateValue;
  updatedAt?: DateValue;
  deletedAt?: IsoDateTime | null;
  /** Full tasks, with `preview` and `subtasks`. */
  tasks?: Task[];
  docs?: Pick<WallType, 'id' | 'title' | 'emoji'>[];
  lists?: Pick<Tag, 'id' | 'name' | 'color' | 'isSprint'>[];
  spaces?: Pick<Project, 'id' | 'name' | 'color' | 'logo'>[];
}

export type DeletedItemType =
  'task' | 'doc' | 'file' | 'folder' | 'event' | 'space' | 'list' | 'template';

/** An entry of the trash. */
export interface DeletedItem {
  __typename?: string;
  id: ID;
  type: DeletedItemType;
  name?: string;
  deletedAt?: IsoDateTime;
  expiresAt?: IsoDateTime;
  project?: Pick<Project, 'id' | 'name' | 'color' | 'logo'> | null;
}
