import { randomBytes, scryptSync, timingSafeEqual } from "node:crypto";

export interface Setting { id: string; name: string; active: boolean; createdAt: string; updatedAt: string }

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

export interface StateProject { id: string; projectId: string; value: string; icon: number; position: number }

export interface Length { minutes?: number | null; hours?: number | null; days?: number | null; weeks?: number | null }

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

export interface Tag { id: string; projectId: string; name: string; color: string | null; isSprint: boolean; deletedAt: string | null }

export interface TrackingTime { id: string; taskId: string; userId: string; duration: number; startTime: string; description: string | null; createdAt: string }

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
  type: "PR" | "COMMIT" | "LINK";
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
export interface Privat { id: string; teamId: string; name: string | null; logo: string | null; userIds: string[]; lastMessage: string | null; updated: string }

export type ChatKind = "project" | "task" | "privat";
export interface ChatRef { kind: ChatKind; id: string }

export interface MessageEntity { id: string; type: string | null; idMention: string | null; start: number | null; end: number | null; label: string | null }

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
export interface MailSecret { userId: string; kind: "verify" | "reset"; token: string; code: string; expiresAt: number }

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

// `link` is the page address (path and query) the mail points to; `code` the code it shows.
export interface Mail { to: string; subject: string; text: string; at: string; link?: string; code?: string }

export function newId(): string {
  return randomBytes(12).toString("hex");
}

export function now(): string {
  return new Date().toISOString();
}

export function hashPassword(password: string): string {
  const salt = randomBytes(16);
  const hash = scryptSync(password, salt, 32);
  return `scrypt$${salt.toString("hex")}$${hash.toString("hex")}`;
}

export function verifyPassword(password: string, stored: string | null): boolean {
  if (!stored) return false;
  const [kind, saltHex, hashHex] = stored.split("$");
  if (kind !== "scrypt" || !saltHex || !hashHex) return false;
  const expected = Buffer.from(hashHex, "hex");
  const actual = scryptSync(password, Buffer.from(saltHex, "hex"), expected.length);
  return timingSafeEqual(expected, actual);
}

export function userByEmail(store: Store, email: unknown): User | undefined {
  const wanted = String(email ?? "").trim().toLowerCase();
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

export function makeUser(fields: Pick<User, "email" | "firstname" | "lastname"> & Partial<User>): User {
  const at = now();
  return {
    id: newId(),
    passwordHash: null,
    description: null,
    profileImg: null,
    role: null,
    language: "en",
    theme: null,
    logged: true,
    login: "",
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

const DEFAULT_STATES: Array<[string, number]> = [
  ["To do", 0],
  ["In progress", 1],
  ["Done", 2],
];

// Every space starts with the three board columns a new space shows.
export function addProject(store: Store, fields: Pick<Project, "teamId" | "name" | "userIds"> & Partial<Project>): Project {
  const at = now();
  const project: Project = {
    id: newId(),
    description: null,
    isPersonal: false,
    key: fields.name.replace(/[^A-Za-z]/g, "").slice(0, 3).toUpperCase() || "SPC",
    logo: null,
    color: "#5B8DEF",
    position: (store.projects.size + 1) * 100,
    lastMessage: null,
    createdAt: at,
    updated: at,
    deletedAt: null,
    ...fields,
  };
  store.projects.set(project.id, project);
  DEFAULT_STATES.forEach(([value, icon], position) => {
    const state: StateProject = { id: newId(), projectId: project.id, value, icon, position };
    store.states.set(state.id, state);
  });
  return project;
}

export function statesOf(store: Store, projectId: string): StateProject[] {
  return [...store.states.values()].filter((s) => s.projectId === projectId).sort((a, b) => a.position - b.position);
}

export function addTask(store: Store, fields: Pick<Task, "projectId" | "authorId" | "name"> & Partial<Task>): Task {
  const at = now();
  const code = (store.nextIdCode.get(fields.projectId) ?? 1);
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

export const DEMO_PASSWORD = "halvenrod-demo";

// The demo team: two members, each with a personal space, one shared space with
// states, tags, a list and a dozen tasks; and a second team whose member must
// never see any of it.
export function seedDemo(store: Store): void {
  const ada = makeUser({ email: "ada@demo.halvenrod.test", firstname: "Ada", lastname: "Lind", passwordHash: hashPassword(DEMO_PASSWORD) });
  const ben = makeUser({ email: "ben@demo.halvenrod.test", firstname: "Ben", lastname: "Okafor", passwordHash: hashPassword(DEMO_PASSWORD) });
  const cleo = makeUser({ email: "cleo@other.halvenrod.test", firstname: "Cleo", lastname: "Varga", passwordHash: hashPassword(DEMO_PASSWORD) });
  for (const u of [ada, ben, cleo]) store.users.set(u.id, u);

  const demo = makeTeam("Demo Team", ada, "demo");
  demo.userIds.push(ben.id);
  const other = makeTeam("Other Team", cleo, "other");
  store.teams.set(demo.id, demo);
  store.teams.set(other.id, other);
  ada.teamId = demo.id;
  ben.teamId = demo.id;
  cleo.teamId = other.id;

  for (const u of [ada, ben]) addProject(store, { teamId: demo.id, name: `${u.firstname}'s space`, userIds: [u.id], isPersonal: true, position: 0 });
  addProject(store, { teamId: other.id, name: "Cleo's space", userIds: [cleo.id], isPersonal: true, position: 0 });

  const at = now();
  const thread: Privat = { id: newId(), teamId: demo.id, name: null, logo: null, userIds: [ada.id, ben.id], lastMessage: null, updated: at };
  store.privats.set(thread.id, thread);

  const launch = addProject(store, { teamId: demo.id, name: "Launch", userIds: [ada.id, ben.id], color: "#E5484D", key: "LAU" });
  const states = statesOf(store, launch.id);
  const tag = (name: string, color: string, isSprint: boolean): Tag => {
    const t: Tag = { id: newId(), projectId: launch.id, name, color, isSprint, deletedAt: null };
    store.tags.set(t.id, t);
    return t;
  };
  const bug = tag("bug", "#E5484D", false);
  const design = tag("design", "#8E4EC6", false);
  const sprint = tag("Sprint 1", "#30A46C", true);

  const names = [
    "Write the launch post", "Record the demo video", "Fix sign-in redirect", "Design the pricing page",
    "Review onboarding copy", "Set up status page", "Prepare press kit", "Test on slow networks",
    "Translate the landing page", "Plan the launch call", "Check accessibility", "Collect beta feedback",
  ];
  const day = 24 * 60 * 60 * 1000;
  names.forEach((name, i) => {
    addTask(store, {
      projectId: launch.id,
      authorId: i % 2 ? ben.id : ada.id,
      name,
      stateId: states[i % states.length]!.id,
      userIds: i % 3 === 0 ? [ada.id] : i % 3 === 1 ? [ben.id] : [],
      tagIds: i % 4 === 0 ? [bug.id] : i % 4 === 1 ? [design.id] : [],
      sprintId: i < 5 ? sprint.id : null,
      priority: i % 4,
      deadline: i % 2 ? new Date(Date.now() + (i - 4) * day).toISOString() : null,
      completedAt: states[i % states.length]!.value === "Done" ? now() : null,
    });
  });
}
