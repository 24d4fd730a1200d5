import type { Grouping } from '../../utils/helpers/board-vocabulary';
import type { DateValue, ID } from './common';
import type { Privat } from './chats';
import type { Project } from './projects';
import type { OnboardingChecklist, TeamOnboarding } from './users';
import type { Task } from './tasks';

export type ChatItemKind = 'task' | 'space' | 'private' | 'ai' | 'meetingroom' | 'project';

/** One row of the chat lists. */
export interface ChatItemType {
  id: ID;
  name?: string;
  logo?: string | null;
  isPersonal?: boolean;
  nameProject?: string;
  type: ChatItemKind;
  color?: string | null;
  created?: DateValue;
  update?: DateValue;
  unread?: number;
  lastMessage?: DateValue | null;
  project?: Pick<Project, 'id' | 'name' | 'isPersonal' | 'logo' | 'color' | 'users'> | null;
  /** Created locally, not yet confirmed. */
  isOptimistic?: boolean;
  /** An AI conversation without messages, kept out of the lists until its first message. */
  isEmpty?: boolean;
}

/** Header data of an open chat: one of `privat`, `project`, `task`. */
export interface ChatInfoType {
  id: ID;
  logo?: string | null;
  color?: string | null;
  letter?: string;
  name?: string;
  updated?: DateValue;
  privat?: Partial<Privat>;
  project?: Partial<Project>;
  task?: Partial<Task>;
}

/** Which chat a screen shows: at most one of these ids. */
export interface ChatValues {
  project?: ID;
  privat?: ID;
  task?: ID;
  meetingroom?: ID;
  folder?: ID;
  ai?: ID;
  recent?: ID;
}

/** One block of the block editor's JSON. */
export interface BlockType {
  id: string;
  type: string;
  content?: unknown;
  children?: BlockType[];
}

export type CompletedWindow = 'day' | 'week' | 'month' | 'all';

/** The display settings of a list or board. */
export interface FilterType {
  /** Search words typed in the screen; never stored. */
  search?: string;
  /** Grid (cards) instead of list rows. */
  grid?: boolean;
  filter?: string;
  group?: Grouping;
  order?: string;
  asc?: boolean;
  /** How long completed tasks stay in lists. */
  completed?: CompletedWindow;
}

/** Input objects of the service's schema, with the fields the client sends. */
export interface LengthInput {
  weeks?: number;
  days?: number;
  hours?: number;
  minutes?: number;
}

export interface Employee {
  email: string;
}

export interface EntityInput {
  type?: string;
  idMention?: ID;
  start?: number;
  end?: number;
  label?: string;
}

export type OnboardingChecklistInput = Omit<OnboardingChecklist, '__typename'>;

export type TeamOnboardingInput = Omit<TeamOnboarding, '__typename' | 'createdAt' | 'updatedAt'>;

/** An uploaded document attached to a profile; no screen sends one, its fields are the service's. */
export interface FileInput {
  name?: string;
  type?: string;
  size?: number;
  location?: string;
}
