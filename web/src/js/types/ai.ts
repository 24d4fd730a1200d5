import type { DateValue, ID, IsoDateTime } from './common';
import type { Project } from './projects';
import type { Task } from './tasks';

/** An AI conversation. */
export interface ConversationAi {
  __typename?: 'ConversationAi';
  id: ID;
  name?: string;
  type?: string;
  createdAt?: DateValue;
  lastMessage?: IsoDateTime | null;
}

/** The section of the application an AI turn was asked from. */
export type AiCategory = 'workspace' | 'tasks' | 'docs' | 'files' | 'meets' | 'settings';

/** One turn of an AI conversation. */
export interface MessageAi {
  __typename?: string;
  id: ID;
  body?: string;
  /** "user" for a question, "ai" for an answer. */
  type?: 'user' | 'ai';
  createdAt?: DateValue;
  // The scope the turn was asked in, replayed on retry.
  spaceId?: ID | null;
  category?: AiCategory | null;
  itemId?: ID | null;
  action?: string | null;
}

/** An AI daily report. */
export interface Report {
  __typename?: string;
  id: ID;
  /** Markdown. */
  content?: string;
  space?: Partial<Project> | null;
  dateStart?: DateValue;
  dateEnd?: DateValue;
}

export type ReportType = Report;

/** The answer of the statistics query. */
export interface Stats {
  teamTasks?: Task[];
}

/** One hit of the global search. */
export interface SearchType {
  id: ID;
  type?: string;
  logo?: string | null;
  color?: string | null;
  title?: string;
  emoji?: string | null;
  createdAt?: DateValue;
  description?: string | null;
  /** The space's id. */
  project?: ID | null;
  projectTitle?: string | null;
  projectLogo?: string | null;
  projectColor?: string | null;
  messageId?: ID | null;
  messageType?: string | null;
  link?: string | null;
}
