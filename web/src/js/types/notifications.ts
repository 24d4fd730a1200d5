import type { DateValue, ID } from './common';
import type { Meetingroom, Privat } from './chats';
import type { FolderType, WallType } from './docs';
import type { EventType } from './events';
import type { File } from './files';
import type { Project } from './projects';
import type { Task } from './tasks';
import type { User } from './users';

/** One notification of the bell panel, as the notification fragment selects it. */
export interface NotificationType {
  __typename?: string;
  id: ID;
  /** A kind, matched by its prefix. */
  type?: string;
  /** The service's English text. */
  description?: string;
  read?: boolean;
  /** The notification was opened. */
  marked?: boolean;
  author?: Partial<User> | null;
  project?: Partial<Project> | null;
  privat?: Partial<Privat> | null;
  task?: Pick<Task, 'id' | 'name'> | null;
  meetingroom?: Partial<Meetingroom> | null;
  file?: Pick<File, 'id' | 'name'> | null;
  doc?: (Pick<WallType, 'id' | 'title'> & { folder?: Partial<FolderType> | null }) | null;
  event?: EventType | null;
  createdAt?: DateValue;
}

export interface GithubRepository {
  id: ID;
  fullName?: string;
  htmlUrl?: string;
  project?: Pick<Project, 'id' | 'name'> | null;
}

/** An installation of the code-host app on an account or organisation. */
export interface GithubInstallation {
  __typename?: 'GithubInstallation';
  id: ID;
  installationId?: number;
  accountLogin?: string;
  accountId?: number | string;
  targetType?: string;
  syncPrStatus?: boolean;
  autoLinkByTaskId?: boolean;
  createTasksFromIssues?: boolean;
  issuesProjectId?: ID | null;
  repositories?: GithubRepository[];
  createdAt?: DateValue;
  updatedAt?: DateValue;
}
