import type { DateValue, ID, IsoDateTime, JsonValue } from './common';
import type { WallType } from './docs';
import type { ExtendedFile } from './files';
import type { Project, StateType, Tag } from './projects';
import type { User } from './users';

/** A task's estimate (`LengthInput` when sent). */
export interface Length {
  __typename?: 'Length';
  weeks?: number;
  days?: number;
  hours?: number;
  minutes?: number;
}

/** 0 low, 1 normal, 2 high, 3 urgent. */
export type TaskPriority = 0 | 1 | 2 | 3;

/** One time entry of a task. */
export interface TrackingTime {
  __typename?: 'TrackingTime';
  id: ID;
  /** Whole seconds. */
  duration?: number;
  startTime?: IsoDateTime;
  user?: Partial<User>;
  description?: string | null;
  createdAt?: DateValue;
}

export type TimeEntry = TrackingTime;

export type GithubLinkKind = 'PR' | 'COMMIT' | 'LINK';

/** A code-host link of a task. */
export interface GithubLink {
  __typename?: string;
  id: ID;
  type?: GithubLinkKind;
  githubId?: string | null;
  number?: number | null;
  title?: string | null;
  url?: string;
  branch?: string | null;
  state?: string | null;
  metadata?: JsonValue;
  createdAt?: DateValue;
}

/** A work item. */
export interface Task {
  __typename?: 'Task';
  id: ID;
  /** The service's running number within the space. */
  idCode?: string | number;
  name?: string;
  description?: string;
  /** The description's document record. */
  wall?: Partial<WallType>;
  /** Plain-text preview of the description. */
  preview?: string | null;
  /** Initial collaborative state of the description, only sent at creation. */
  collabState?: Uint8Array;
  letter?: string;
  logo?: string | null;
  color?: string;
  cover?: string | null;

  state?: Partial<StateType> | null;
  /** The state as the wire carries it. */
  stateProject?: Partial<StateType> | null;
  project?: Partial<Project> | null;
  /** The list (a `Tag` with `isSprint`). */
  sprint?: Partial<Tag> | null;
  tags?: Partial<Tag>[];
  parentTask?: Pick<Task, 'id' | 'name' | '__typename'> | null;
  subtasks?: Task[];
  isTemplate?: boolean | null;

  /** Assignees. */
  users?: Partial<User>[];
  followers?: Partial<User>[];
  author?: Partial<User>;

  deadline?: DateValue | null;
  /** The estimate. */
  length?: Length | null;
  priority?: TaskPriority | null;
  recurrentFrequency?: string | null;
  recurrentAmount?: number | null;
  completedAt?: IsoDateTime | null;

  positionSection?: number;
  positionDuedate?: number;
  /** Spelled with one "s" on the wire. */
  positionAsignee?: number;
  /** Order among the subtasks of one parent. */
  userPosition?: number;
  /** Legacy order. */
  position?: number;

  files?: ExtendedFile[];
  trackingTimes?: TrackingTime[];
  /** The same list as `trackingTimes` under its older name. */
  timeEntries?: TrackingTime[];
  /** Client-computed sum of the time entries, in seconds. */
  totalTrackedTime?: number;
  githubLinks?: GithubLink[];
  messages?: unknown[];

  /** Time of the task chat's last message. */
  lastMessage?: IsoDateTime | null;
  /** Client draft flag. */
  isUpdated?: boolean;
  // Client navigation data.
  location?: string;
  route?: string;
  unread?: number;
  updated?: DateValue;
  updatedAt?: DateValue;
  createdAt?: DateValue;
  deletedAt?: IsoDateTime | null;
}

/** The position field that orders the cards of each board grouping. */
export interface PositionTask {
  section: 'positionSection';
  assignee: 'positionAsignee';
  duedate: 'positionDuedate';
}

/** The variables of `EdiTask`: ids for every reference, as the wire takes them. */
export interface EdiTaskVariables {
  id: ID;
  stateProject?: ID | null;
  name?: string;
  color?: string;
  /** The space the task belongs to. */
  project?: ID | null;
  newproject?: ID | null;
  users?: ID[];
  logo?: string | null;
  cover?: string | null;
  length?: Length | null;
  deadline?: DateValue | null;
  priority?: TaskPriority | null;
  positionSection?: number;
  positionAsignee?: number;
  positionDuedate?: number;
  files?: ID[];
  tags?: ID[];
  sprint?: ID | null;
  parentTask?: ID | null;
  recurrentFrequency?: string | null;
  recurrentAmount?: number | null;
}

/** What a task write answers: whether the service took it, and its answer or error. */
export interface TaskWriteResult {
  ok: boolean;
  task?: Task | null;
  /** The transport's error text when the service refused or could not be reached. */
  error?: string;
}

/** The one function every surface changes a task through. */
export type TaskUpdater = (options: { variables: EdiTaskVariables }) => Promise<TaskWriteResult>;

/** Moves a task to another space. */
export type TaskMover = (task: Task, space: Project) => Promise<TaskWriteResult>;
