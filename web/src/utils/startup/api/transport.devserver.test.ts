import { gql } from '@apollo/client';
import type { ApolloClient, NormalizedCacheObject, ObservableSubscription } from '@apollo/client';
import type { GraphQLWsLink } from '@apollo/client/link/subscriptions';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { WebSocket as NodeWebSocket } from 'ws';
import {
  ADA,
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  signInAs,
  startDevserver,
} from '../../../test/devserver';

// The page's GraphQL client against a real devserver on loopback: real HTTP, real
// websockets, the service's token rotation. The page is jsdom's: its cookie jar holds the
// script-readable cookies and a side table the HttpOnly refresh cookie, as a browser would.
// Its sockets are the `ws` package's: jsdom's own socket cannot run under the test runner.

const GET_USER = gql`
  query GetUser {
    getUser {
      id
      email
    }
  }
`;
const GET_TEAM = gql`
  query GetTeam {
    getTeam {
      id
      name
    }
  }
`;
const GET_TASKS = gql`
  query GetTasksNew($first: Int) {
    getTasksNew(first: $first) {
      id
    }
  }
`;
const SUB_TASK = gql`
  subscription SubTask($team: ID!) {
    subTask(team: $team) {
      id
    }
  }
`;

type Received =
  | { kind: 'http' | 'subscribe'; operation: string | null }
  | { kind: 'socket'; outcome: 'cut' | 'refused' | 'accepted' };

let server: LoopbackDevserver;
const realFetch = globalThis.fetch;
async function control(path: string, body?: unknown): Promise<unknown> {
  const response = await realFetch(new URL(path, server.origin), {
    method: body === undefined ? 'GET' : 'POST',
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return response.json();
}

async function received(): Promise<Received[]> {
  return (await control('/__test/received')) as Received[];
}

/** Everything the devserver received from now on. */
async function recorder(): Promise<() => Promise<Received[]>> {
  const from = (await received()).length;
  return async () => (await received()).slice(from);
}

function count(entries: Received[], kind: Received['kind'], what: string): number {
  return entries.filter(
    (e) => e.kind === kind && ('operation' in e ? e.operation : e.outcome) === what,
  ).length;
}

async function until(check: () => Promise<boolean> | boolean, ms = 8000): Promise<void> {
  const end = Date.now() + ms;
  while (!(await check())) {
    if (Date.now() > end) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

interface Page {
  client: ApolloClient<NormalizedCacheObject>;
  wsLink: GraphQLWsLink;
  teamId: string;
  /** Task ids the page's subscription heard of. */
  events: string[];
  errors: unknown[];
  live: ObservableSubscription[];
}

let page: Page | null = null;

/** Signs Ada in, builds the page's client, watches two queries and subscribes to tasks. */
async function openPage(): Promise<Page> {
  await signInAs(server, ADA);
  // The build settings are read when the module loads, so the client is loaded afresh.
  vi.resetModules();
  const { createApiClient } = await import('./client');
  const { client, wsLink } = await createApiClient();
  const p: Page = { client, wsLink, teamId: '', events: [], errors: [], live: [] };
  page = p;
  const team = await client.query<{ getTeam: { id: string } }>({ query: GET_TEAM });
  p.teamId = team.data.getTeam.id;
  const seen = await recorder();
  for (const query of [GET_USER, GET_TEAM]) {
    p.live.push(client.watchQuery({ query }).subscribe({ next: () => {}, error: () => {} }));
  }
  p.live.push(
    client
      .subscribe<{ subTask: { id: string } }>({ query: SUB_TASK, variables: { team: p.teamId } })
      .subscribe({
        next: (result) => {
          if (result.data) p.events.push(result.data.subTask.id);
        },
        error: (error: unknown) => p.errors.push(error),
      }),
  );
  await until(async () => count(await seen(), 'subscribe', 'SubTask') === 1);
  // The first connection of the session refetches nothing: GetTeam came from the cache.
  const first = await seen();
  expect(count(first, 'http', 'GetUser')).toBe(1);
  expect(count(first, 'http', 'GetTeam')).toBe(0);
  expect(count(first, 'socket', 'accepted')).toBe(1);
  return p;
}

async function someTaskId(p: Page): Promise<string> {
  const tasks = await p.client.query<{ getTasksNew: { id: string }[] }>({
    query: GET_TASKS,
    variables: { first: 1 },
  });
  return tasks.data.getTasksNew[0]!.id;
}

/** The page's subscription still works: an event announced now reaches it. */
async function expectLiveSubscription(p: Page): Promise<void> {
  const id = await someTaskId(p);
  const before = p.events.length;
  await control('/__test/inject-event', { field: 'subTask', id });
  await until(() => p.events.length > before);
  expect(p.events.at(-1)).toBe(id);
}

beforeAll(async () => {
  server = await startDevserver();
}, 30_000);

afterAll(() => server.stop());

beforeEach(() => {
  vi.stubEnv('VITE_API_ORIGIN', server.origin);
  vi.stubEnv('VITE_SUBSCRIPTION_URL', server.wsUrl);
  vi.stubGlobal('fetch', browserFetch(server));
  vi.stubGlobal('WebSocket', NodeWebSocket);
});

afterEach(async () => {
  await control('/__test/refuse-sockets', { on: false });
  if (page) {
    for (const s of page.live) s.unsubscribe();
    await page.wsLink.client.dispose();
    page.client.stop();
    page = null;
  }
  clearSessionCookies();
  vi.unstubAllEnvs();
  vi.unstubAllGlobals();
});

describe('the API client against the devserver', () => {
  it('reconnects after the socket is dropped and refetches the watched queries once', async () => {
    const p = await openPage();
    const seen = await recorder();
    await control('/__test/drop-sockets', {});
    await until(async () => count(await seen(), 'subscribe', 'SubTask') === 1);
    await until(async () => count(await seen(), 'http', 'GetTeam') === 1);
    // Nothing more arrives later: one refetch per watched query, one socket.
    await sleep(500);
    const after = await seen();
    expect(count(after, 'http', 'GetUser')).toBe(1);
    expect(count(after, 'http', 'GetTeam')).toBe(1);
    expect(count(after, 'socket', 'accepted')).toBe(1);
    expect(p.errors).toEqual([]);
    await expectLiveSubscription(p);
  }, 20_000);

  it('a click during a long back-off wait retries at once', async () => {
    const p = await openPage();
    const seen = await recorder();
    await control('/__test/refuse-sockets', { on: true });
    await control('/__test/drop-sockets', {});
    // Waits of 1, 1 and 2 s lead to three cut attempts; the wait after the third is 4 s.
    await until(async () => count(await seen(), 'socket', 'cut') === 3, 10_000);
    await sleep(300);
    expect(count(await seen(), 'socket', 'cut')).toBe(3);
    await control('/__test/refuse-sockets', { on: false });
    const clickedAt = Date.now();
    window.dispatchEvent(new Event('click'));
    await until(async () => count(await seen(), 'socket', 'accepted') === 1, 3000);
    expect(Date.now() - clickedAt).toBeLessThan(1500);
    await expectLiveSubscription(p);
  }, 20_000);

  it('without the sign-in cookie a dropped socket is not reopened, not even on a click', async () => {
    const p = await openPage();
    const seen = await recorder();
    document.cookie = 'ws-access-token=; Max-Age=0; Path=/';
    await control('/__test/drop-sockets', {});
    await until(() => p.errors.length > 0);
    window.dispatchEvent(new Event('click'));
    // Longer than the first two back-off waits together.
    await sleep(2600);
    expect((await seen()).filter((e) => e.kind === 'socket')).toEqual([]);
  }, 20_000);

  it('an expired token is refreshed once and the operation replayed', async () => {
    const p = await openPage();
    await control('/__test/expire-token', { email: ADA });
    const seen = await recorder();
    const result = await p.client.query<{ getUser: { email: string } }>({
      query: GET_USER,
      fetchPolicy: 'network-only',
    });
    expect(result.data.getUser.email).toBe(ADA);
    expect(await seen()).toEqual([
      { kind: 'http', operation: 'GetUser' },
      { kind: 'http', operation: 'RefreshToken' },
      { kind: 'http', operation: 'GetUser' },
    ]);
  }, 20_000);

  it('a socket refused for an expired token comes back after one refresh', async () => {
    const p = await openPage();
    await control('/__test/expire-token', { email: ADA });
    const seen = await recorder();
    await control('/__test/drop-sockets', {});
    await until(async () => count(await seen(), 'subscribe', 'SubTask') === 1);
    await until(async () => count(await seen(), 'http', 'GetTeam') === 1);
    await sleep(300);
    const after = await seen();
    expect(after.filter((e) => e.kind === 'socket').map((e) => e.outcome)).toEqual([
      'refused',
      'accepted',
    ]);
    expect(count(after, 'http', 'RefreshToken')).toBe(1);
    // The refetch follows the acknowledged reconnection, with the renewed token.
    expect(count(after, 'http', 'GetUser')).toBe(1);
    expect(p.errors).toEqual([]);
    await expectLiveSubscription(p);
  }, 20_000);

  it('two operations expiring together cause one RefreshToken and both succeed', async () => {
    const p = await openPage();
    await control('/__test/expire-token', { email: ADA });
    // A slow refresh makes sure the second expiry arrives while the first refresh runs.
    await control('/__test/delay-operation', { operationName: 'RefreshToken', ms: 300 });
    const seen = await recorder();
    try {
      const [user, team] = await Promise.all([
        p.client.query<{ getUser: { email: string } }>({
          query: GET_USER,
          fetchPolicy: 'network-only',
        }),
        p.client.query<{ getTeam: { id: string } }>({
          query: GET_TEAM,
          fetchPolicy: 'network-only',
        }),
      ]);
      expect(user.data.getUser.email).toBe(ADA);
      expect(team.data.getTeam.id).toBe(p.teamId);
    } finally {
      await control('/__test/delay-operation', { operationName: 'RefreshToken', ms: 0 });
    }
    const after = await seen();
    expect(count(after, 'http', 'RefreshToken')).toBe(1);
    expect(count(after, 'http', 'GetUser')).toBe(2);
    expect(count(after, 'http', 'GetTeam')).toBe(2);
  }, 20_000);
});
