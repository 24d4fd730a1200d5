import { createClient, type Client } from 'graphql-ws';
import WebSocket from 'ws';
import { DEMO_PASSWORD } from '../src/seed.js';
import { type DevServer, type Options, startDevServer } from '../src/server.js';

export const ADA = 'ada@demo.halvenrod.test';
export const BEN = 'ben@demo.halvenrod.test';
export const CLEO = 'cleo@other.halvenrod.test';

export function start(overrides: Partial<Options> = {}): Promise<DevServer> {
  return startDevServer({
    host: '127.0.0.1',
    port: 0,
    https: false,
    testMode: true,
    seed: 'demo',
    tokenTtlSeconds: 900,
    webRoot: null,
    ...overrides,
  });
}

// What the service answers, read as untyped JSON: the service has checked it against the
// schema, and each test asserts the values it relies on.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type Json = any;

export interface GqlResult {
  status: number;
  data: Record<string, Json> | null;
  errors: Array<{ message: string; path?: string[] }>;
  setCookies: string[];
}

// A browser-like session: it keeps what the service sets and sends it back.
export class Session {
  readonly jar = new Map<string, string>();
  constructor(readonly server: DevServer) {}

  cookieHeader(): string {
    return [...this.jar].map(([k, v]) => `${k}=${v}`).join('; ');
  }

  async gql(query: string, variables: Record<string, unknown> = {}): Promise<GqlResult> {
    const res = await fetch(this.server.url, {
      method: 'POST',
      headers: { 'content-type': 'application/json', cookie: this.cookieHeader() },
      body: JSON.stringify({ query, variables }),
    });
    const setCookies = res.headers.getSetCookie();
    for (const line of setCookies) {
      const [pair, ...attrs] = line.split(';').map((s) => s.trim());
      const eq = pair!.indexOf('=');
      const name = pair!.slice(0, eq);
      if (attrs.some((a) => a.toLowerCase() === 'max-age=0')) this.jar.delete(name);
      else this.jar.set(name, pair!.slice(eq + 1));
    }
    const body = (await res.json()) as {
      data?: Record<string, Json> | null;
      errors?: GqlResult['errors'];
    };
    return { status: res.status, data: body.data ?? null, errors: body.errors ?? [], setCookies };
  }

  get token(): string | undefined {
    return this.jar.get('ws-access-token');
  }

  async login(email: string, password = DEMO_PASSWORD): Promise<this> {
    const r = await this.gql(LOGIN, { email, password });
    if (r.errors.length) throw new Error(`login failed: ${r.errors[0]!.message}`);
    return this;
  }

  subscriptions(params?: Record<string, unknown>): Client {
    return createClient({
      url: this.server.wsUrl,
      webSocketImpl: WebSocket,
      lazy: false,
      retryAttempts: 0,
      // Tests read closures from the sinks; the default would print each one.
      onNonLazyError: () => {},
      connectionParams: params ?? {
        authorization: `Bearer ${this.token}`,
        user: this.jar.get('user'),
      },
    });
  }
}

export async function signedIn(server: DevServer, email: string): Promise<Session> {
  return new Session(server).login(email);
}

/** Ada and Ben of the demo team and Cleo of another team, each signed in. */
export function demoTrio(server: DevServer): Promise<[Session, Session, Session]> {
  return Promise.all([signedIn(server, ADA), signedIn(server, BEN), signedIn(server, CLEO)]);
}

export function messages(r: GqlResult): string[] {
  return r.errors.map((e) => e.message);
}

export async function control(server: DevServer, path: string, body?: unknown): Promise<Json> {
  const res = await fetch(
    new URL(path, server.url),
    body === undefined
      ? {}
      : {
          method: 'POST',
          headers: { 'content-type': 'application/json' },
          body: JSON.stringify(body),
        },
  );
  return { status: res.status, body: await res.json() };
}

export const LOGIN = `mutation Login($email: String!, $password: String, $project: ID) {
  login(email: $email, password: $password, project: $project) { token user { team { url } } }
}`;

export const TASK_FIELDS = `id idCode name color positionSection positionDuedate positionAsignee userPosition updatedAt deadline
  parentTask { id name } sprint { id } tags { id } priority stateProject { id icon value } files { id } users { id }
  followers { id } project { id } completedAt recurrentFrequency recurrentAmount createdAt unread isTemplate deletedAt`;

export const GET_PROJECTS = `query GetProjects { getProjects { id name isPersonal users { id } } }`;
export const GET_TASKS = `query GetTasksNew($project: ID, $stateProject: ID, $assignees: [ID], $duedate: String, $first: Int, $skip: Int, $name: String) {
  getTasksNew(project: $project, stateProject: $stateProject, assignees: $assignees, duedate: $duedate, first: $first, skip: $skip, name: $name) { ${TASK_FIELDS} }
}`;
export const SET_TASK = `mutation SetTask($id: ID, $name: String!, $project: ID, $stateProject: ID, $users: [ID!]) {
  setTask(id: $id, name: $name, project: $project, stateProject: $stateProject, users: $users) { ${TASK_FIELDS} }
}`;
export const EDI_TASK = `mutation EdiTask($id: ID!, $name: String, $stateProject: ID, $users: [ID]) {
  ediTask(id: $id, name: $name, stateProject: $stateProject, users: $users) { ${TASK_FIELDS} }
}`;
export const DEL_TASK = `mutation DelTask($task: ID!, $delSubtasks: Boolean) { delTask(task: $task, delSubtasks: $delSubtasks) { id } }`;

export async function sharedSpace(
  s: Session,
): Promise<{ id: string; users: Array<{ id: string }> }> {
  const r = await s.gql(GET_PROJECTS);
  const space = r.data!.getProjects.find((p: { isPersonal: boolean }) => !p.isPersonal);
  if (!space) throw new Error('no shared space in the demo data');
  return space;
}

export interface Listener<T = Json> {
  events: T[];
  errors: unknown[];
  client: Client;
}

// Opens one subscription and resolves once the socket is up and the request has had time
// to reach the service, so that a later write cannot race ahead of it.
export async function listenTo<T = Json>(
  session: Session,
  query: string,
  variables: Record<string, unknown> = {},
): Promise<Listener<T>> {
  const client = session.subscriptions();
  const out: Listener<T> = { events: [], errors: [], client };
  await new Promise<void>((resolve) => {
    client.on('connected', () => resolve());
    client.on('closed', () => resolve());
    client.subscribe<Record<string, T>>(
      { query, variables },
      {
        next: (v) =>
          v.data ? out.events.push(Object.values(v.data)[0] as T) : out.errors.push(v.errors),
        error: (e) => out.errors.push(e),
        complete: () => {},
      },
    );
  });
  await new Promise((r) => setTimeout(r, 100));
  return out;
}

export async function until(check: () => boolean, ms = 2000): Promise<void> {
  const end = Date.now() + ms;
  while (!check() && Date.now() < end) await new Promise((r) => setTimeout(r, 20));
}
