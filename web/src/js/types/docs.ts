import type { DateValue, ID, IsoDateTime } from './common';
import type { ExtendedFile } from './files';
import type { Project } from './projects';
import type { Task } from './tasks';
import type { Author, User } from './users';

/** A document ("doc"). */
export interface WallType {
  __typename?: 'Wall';
  id: ID;
  title?: string;
  /** For an embedded-URL document, the URL. */
  description?: string | null;
  /** Public share switch. */
  shared?: boolean;
  emoji?: string | null;
  cover?: string | null;
  preview?: string | null;
  project?: Partial<Project> | null;
  folder?: Partial<FolderType> | null;
  task?: Partial<Task> | null;
  /** Users present now. */
  live?: Partial<User>[];
  author?: Partial<User>;
  createdAt?: DateValue;
  updatedAt?: DateValue;
  deletedAt?: IsoDateTime | null;
}

/** Kinds of embedded-URL documents. */
export type EmbedType = 'doc' | 'sheet' | 'slide' | 'url';

export type DocumentVersionKind = 'edit' | 'ai';

/** A saved version of a document or task description. */
export interface DocumentVersionType {
  __typename?: string;
  id: ID;
  createdAt?: DateValue;
  /** "edit" for a human session, "ai" for an assistant rewrite. */
  kind?: DocumentVersionKind;
  authors?: Author[];
  /** Loaded on demand. */
  content?: string;
}

export type FolderKind = 'files' | 'docs';

/** A folder of documents or of files. */
export interface FolderType {
  __typename?: 'Folder';
  id: ID;
  name?: string;
  /** Depth, 0 at the top. */
  level?: number;
  type?: FolderKind;
  category?: string | null;
  /** The parent folder. */
  upfolder?: Partial<FolderType> | null;
  downfolders?: Partial<FolderType>[];
  files?: ExtendedFile[];
  walls?: Partial<WallType>[];
  task?: Partial<Task> | null;
  author?: Partial<User>;
  project?: Partial<Project> | null;
  createdAt?: DateValue;
  updatedAt?: DateValue;
  deletedAt?: IsoDateTime | null;
}
