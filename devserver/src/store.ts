import { asText } from './args.js';
import { randomBytes } from 'node:crypto';
import type {
  GithubLink,
  Mail,
  MailSecret,
  Message,
  Notification,
  Privat,
  Project,
  StateProject,
  Tag,
  Task,
  Team,
  Template,
  TrackingTime,
  User,
} from './model.js';

export interface Store {
  users: Map<string, User>;
  teams: Map<string, Team>;
  projects: Map<string, Project>;
  states: Map<string, StateProject>;
  tasks: Map<string, Task>;
  tags: Map<string, Tag>;
  trackingTimes: Map<string, TrackingTime>;
  templates: Map<string, Template>;
  links: Map<string, GithubLink>;
  privats: Map<string, Privat>;
  messages: Map<string, Message>;
  notifications: Map<string, Notification>;
  // Unread messages per chat id, then per user id.
  unread: Map<string, Map<string, number>>;
  secrets: MailSecret[];
  nextIdCode: Map<string, number>;
  outbox: Mail[];
}

export function newId(): string {
  return randomBytes(12).toString('hex');
}

export function now(): string {
  return new Date().toISOString();
}
export function userByEmail(store: Store, email: unknown): User | undefined {
  const wanted = asText(email ?? '')
    .trim()
    .toLowerCase();
  return [...store.users.values()].find((u) => u.email.toLowerCase() === wanted);
}

export function emptyStore(): Store {
  return {
    users: new Map(),
    teams: new Map(),
    projects: new Map(),
    states: new Map(),
    tasks: new Map(),
    tags: new Map(),
    trackingTimes: new Map(),
    templates: new Map(),
    links: new Map(),
    privats: new Map(),
    messages: new Map(),
    notifications: new Map(),
    unread: new Map(),
    secrets: [],
    nextIdCode: new Map(),
    outbox: [],
  };
}

export function makeUser(
  fields: Pick<User, 'email' | 'firstname' | 'lastname'> & Partial<User>,
): User {
  const at = now();
  return {
    id: newId(),
    passwordHash: null,
    description: null,
    profileImg: null,
    role: null,
    language: 'en',
    theme: null,
    logged: true,
    login: '',
    promotion: null,
    deviceId: null,
    browserId: null,
    rate: null,
    currency: null,
    isAuth: true,
    teamId: null,
    settings: [],
    onboardingChecklist: {},
    createdAt: at,
    updatedAt: at,
    ...fields,
  };
}

export function makeTeam(name: string, author: User, url: string | null): Team {
  return {
    id: newId(),
    name,
    logo: null,
    url,
    userIds: [author.id],
    invitedIds: [],
    authorId: author.id,
    storage: 0,
    ambientAnswers: true,
    brainMention: true,
    reportsAi: false,
    meetingAssistant: false,
    onboarding: null,
    createdAt: now(),
  };
}

// Icons in the shape-and-colour code: an empty grey ring, a yellow half, a green check.
const DEFAULT_STATES: Array<[string, number]> = [
  ['To do', 100],
  ['In progress', 113],
  ['Done', 132],
];

// Every space starts with the three board columns a new space shows.
/** A member's own space in a team: first in the tree, never shared, never left. */
export function addPersonalSpace(
  store: Store,
  teamId: string,
  userId: string,
  name: string,
): Project {
  return addProject(store, { teamId, name, userIds: [userId], isPersonal: true, position: 0 });
}

export function addProject(
  store: Store,
  fields: Pick<Project, 'teamId' | 'name' | 'userIds'> & Partial<Project>,
): Project {
  const at = now();
  const project: Project = {
    id: newId(),
    description: null,
    isPersonal: false,
    key:
      fields.name
        .replace(/[^A-Za-z]/g, '')
        .slice(0, 3)
        .toUpperCase() || 'SPC',
    logo: null,
    color: '#5B8DEF',
    position: (store.projects.size + 1) * 100,
    lastMessage: null,
    createdAt: at,
    updated: at,
    deletedAt: null,
    ...fields,
  };
  store.projects.set(project.id, project);
  // Columns are numbered from 1, as a reorder numbers them.
  DEFAULT_STATES.forEach(([value, icon], index) => {
    const position = index + 1;
    const state: StateProject = { id: newId(), projectId: project.id, value, icon, position };
    store.states.set(state.id, state);
  });
  return project;
}

function positionOf(item: object, key: string): number | undefined {
  const value = (item as Record<string, unknown>)[key];
  return typeof value === 'number' && Number.isFinite(value) && value !== 0 ? value : undefined;
}

/**
 * The one order of every list kept by numbers, as the client keeps it: a position is a
 * finite number other than 0; positioned items ascending, then the unpositioned ones (0 or
 * none). 0 for equal positions, so that callers choose the tie-break.
 */
export function comparePositions(a: object, b: object, key: string): number {
  const pa = positionOf(a, key);
  const pb = positionOf(b, key);
  if (pa !== undefined && pb !== undefined) return pa - pb;
  if (pa !== undefined) return -1;
  if (pb !== undefined) return 1;
  return 0;
}

export function byId(a: { id: string }, b: { id: string }): number {
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

/** By position, equal ones by id, so that every client sees the same order. */
export function byPosition(key: string): (a: { id: string }, b: { id: string }) => number {
  return (a, b) => comparePositions(a, b, key) || byId(a, b);
}

export function statesOf(store: Store, projectId: string): StateProject[] {
  return [...store.states.values()]
    .filter((s) => s.projectId === projectId)
    .sort(byPosition('position'));
}

export function addTask(
  store: Store,
  fields: Pick<Task, 'projectId' | 'authorId' | 'name'> & Partial<Task>,
): Task {
  const at = now();
  const code = store.nextIdCode.get(fields.projectId) ?? 1;
  store.nextIdCode.set(fields.projectId, code + 1);
  const task: Task = {
    id: newId(),
    idCode: code,
    preview: null,
    color: null,
    logo: null,
    cover: null,
    stateId: statesOf(store, fields.projectId)[0]?.id ?? null,
    sprintId: null,
    tagIds: [],
    parentTaskId: null,
    userIds: [],
    followerIds: [],
    fileIds: [],
    deadline: null,
    length: null,
    priority: null,
    positionSection: code,
    positionDuedate: code,
    positionAsignee: code,
    userPosition: code * 100,
    recurrentFrequency: null,
    recurrentAmount: null,
    completedAt: null,
    isTemplate: false,
    lastMessage: null,
    createdAt: at,
    updatedAt: at,
    deletedAt: null,
    ...fields,
  };
  store.tasks.set(task.id, task);
  return task;
}
