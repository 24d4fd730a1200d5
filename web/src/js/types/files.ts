import type { DateValue, ID, IsoDateTime } from './common';
import type { Meetingroom, Privat } from './chats';
import type { FolderType } from './docs';
import type { Project } from './projects';
import type { Task } from './tasks';
import type { User } from './users';

/** An uploaded file; `__typename` "Folder" marks a folder entry in a file list. */
export interface File {
  __typename?: 'File' | 'Folder';
  id: ID;
  name?: string;
  /** MIME type. */
  type?: string;
  author?: Partial<User>;
  /** Object-storage key. */
  location?: string;
  /** Object id. */
  code?: string;
  folder?: Partial<FolderType> | null;
  /** Bytes. */
  size?: number;
  shared?: boolean;
  url?: string | null;
  /** Small inline thumbnail. */
  base64?: string | null;
  /** Media length. */
  duration?: number | null;
  category?: string | null;
  project?: Partial<Project> | null;
  task?: Partial<Task> | null;
  privat?: Partial<Privat> | null;
  meetingroom?: Partial<Meetingroom> | null;
  /** AI report of a recording. */
  report?: string | null;
  /** AI transcription of a recording. */
  transcription?: string | null;
  createdAt?: DateValue;
  deletedAt?: IsoDateTime | null;
  /** Client-only upload percentage. */
  progress?: number;
}

/** A file as a task holds it, or an upload in progress. */
export interface ExtendedFile extends Partial<Omit<File, 'id' | 'project'>> {
  id: ID;
  /** An object, or a bare id. */
  project?: Partial<Project> | ID | null;
  gif?: boolean;
  available?: boolean;
}
