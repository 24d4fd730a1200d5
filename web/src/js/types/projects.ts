import type { DateValue, ID, IsoDateTime } from './common';
import type { Task } from './tasks';
import type { User } from './users';

/** A space; `__typename` "Invitation" marks a pending invitation to one. */
export interface Project {
  __typename?: 'Project' | 'Invitation';
  id: ID;
  name?: string;
  /** The user's personal space. */
  isPersonal?: boolean;
  /** Short upper-case code used in code-host links, such as "ENG". */
  key?: string;
  logo?: string;
  color?: string;
  updated?: DateValue;
  /** Time of the space chat's last message. */
  lastMessage?: IsoDateTime | null;
  messages?: unknown[];
  createdAt?: DateValue;
  /** Members, thin: `id` and `isAuth`. */
  users?: Pick<User, 'id' | 'isAuth' | '__typename'>[];
  /** Float order in the sidebar. */
  position?: number;
  /** Count of unread chat messages. */
  unread?: number;
  deletedAt?: IsoDateTime | null;
}

/** A task state of a space: one board column (wire type `StateProject`). */
export interface StateType {
  __typename?: 'StateProject';
  id: ID;
  /** State icon code. */
  icon?: number;
  /** Integer order. */
  position?: number;
  /** The state's name. */
  value?: string;
  // Client-only fields used while a board is built.
  date?: string;
  tasks?: Task[];
  users?: Partial<User>[];
  ids?: ID[];
  empty?: boolean;
  color?: string;
}

/** A label of a space; with `isSprint` it is a list, a named group of tasks. */
export interface Tag {
  __typename?: 'Tag';
  id: ID;
  name?: string;
  color?: string;
  tasks?: Partial<Task>[];
  project?: Partial<Project>;
  isSprint?: boolean;
  deletedAt?: IsoDateTime | null;
}
