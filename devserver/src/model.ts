// The entities the service keeps, as stored (not as the schema shows them).

export interface Setting {
  id: string;
  name: string;
  active: boolean;
  createdAt: string;
  updatedAt: string;
}

export interface User {
  id: string;
  email: string;
  passwordHash: string | null;
  firstname: string;
  lastname: string;
  description: string | null;
  profileImg: string | null;
  role: string | null;
  language: string;
  theme: string | null;
  logged: boolean;
  login: string;
  promotion: number | null;
  deviceId: string | null;
  browserId: string | null;
  rate: number | null;
  currency: string | null;
  isAuth: boolean;
  teamId: string | null;
  settings: Setting[];
  onboardingChecklist: Record<string, boolean>;
  createdAt: string;
  updatedAt: string;
}

export interface Team {
  id: string;
  name: string;
  logo: string | null;
  url: string | null;
  userIds: string[];
  invitedIds: string[];
  authorId: string;
  storage: number;
  ambientAnswers: boolean;
  brainMention: boolean;
  reportsAi: boolean;
  meetingAssistant: boolean;
  onboarding: Record<string, unknown> | null;
  createdAt: string;
}

export interface Project {
  id: string;
  teamId: string;
  name: string;
  description: string | null;
  isPersonal: boolean;
  key: string;
  logo: string | null;
  color: string | null;
  position: number;
  userIds: string[];
  lastMessage: string | null;
  createdAt: string;
  updated: string;
  deletedAt: string | null;
}

export interface StateProject {
  id: string;
  projectId: string;
  value: string;
  icon: number;
  position: number;
}

export interface Length {
  minutes?: number | null;
  hours?: number | null;
  days?: number | null;
  weeks?: number | null;
}

export interface Task {
  id: string;
  idCode: number;
  projectId: string;
  authorId: string;
  name: string;
  preview: string | null;
  color: string | null;
  logo: string | null;
  cover: string | null;
  stateId: string | null;
  sprintId: string | null;
  tagIds: string[];
  parentTaskId: string | null;
  userIds: string[];
  followerIds: string[];
  fileIds: string[];
  deadline: string | null;
  length: Length | null;
  priority: number | null;
  positionSection: number;
  positionDuedate: number;
  positionAsignee: number;
  userPosition: number;
  recurrentFrequency: string | null;
  recurrentAmount: number | null;
  completedAt: string | null;
  isTemplate: boolean;
  lastMessage: string | null;
  createdAt: string;
  updatedAt: string;
  deletedAt: string | null;
}

export interface Tag {
  id: string;
  projectId: string;
  name: string;
  color: string | null;
  isSprint: boolean;
  deletedAt: string | null;
}

export interface TrackingTime {
  id: string;
  taskId: string;
  userId: string;
  duration: number;
  startTime: string;
  description: string | null;
  createdAt: string;
}

export interface Template {
  id: string;
  teamId: string;
  authorId: string;
  name: string;
  type: string;
  taskIds: string[];
  listIds: string[];
  spaceIds: string[];
  createdAt: string;
  updatedAt: string;
  deletedAt: string | null;
}

export interface GithubLink {
  id: string;
  taskId: string;
  type: 'PR' | 'COMMIT' | 'LINK';
  githubId: string | null;
  number: number | null;
  title: string;
  url: string;
  branch: string | null;
  state: string | null;
  metadata: string | null;
  createdAt: string;
}

// A direct-message thread between members of one team.
export interface Privat {
  id: string;
  teamId: string;
  name: string | null;
  logo: string | null;
  userIds: string[];
  lastMessage: string | null;
  updated: string;
}

export type ChatKind = 'project' | 'task' | 'privat';
export interface ChatRef {
  kind: ChatKind;
  id: string;
}

export interface MessageEntity {
  id: string;
  type: string | null;
  idMention: string | null;
  start: number | null;
  end: number | null;
  label: string | null;
}

export interface Message {
  id: string;
  chat: ChatRef;
  authorId: string;
  body: string;
  type: string | null;
  entities: MessageEntity[];
  parentId: string | null;
  createdAt: string;
}

// One notification of one recipient.
export interface Notification {
  id: string;
  recipientId: string;
  authorId: string;
  type: string;
  description: string;
  projectId: string | null;
  taskId: string | null;
  read: boolean;
  marked: boolean;
  createdAt: string;
}

// One-time secrets sent by e-mail: address verification and password reset.
export interface MailSecret {
  userId: string;
  kind: 'verify' | 'reset';
  token: string;
  code: string;
  expiresAt: number;
}

// `link` is the page address (path and query) the mail points to; `code` the code it shows.
export interface Mail {
  to: string;
  subject: string;
  text: string;
  at: string;
  link?: string;
  code?: string;
}
