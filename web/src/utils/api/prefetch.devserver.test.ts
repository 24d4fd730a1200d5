import type { ApolloClient, NormalizedCacheObject } from '@apollo/client';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { WebSocket as NodeWebSocket } from 'ws';
import { GET_TASKS } from '../../js/queries';
import {
  ADA,
  BEN,
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { calculateUnreadCounts } from '../helpers/calculate-unread-counts';
import { createUnreadRecounter } from '../helpers/unread-recounter';
import { STAGE_DELAYS_MS, prefetchInitialData } from './prefetch-initial-data';

// The start-up prefetch with the page's real client against a real devserver: what the
// service answers fills the lists the first screen and the unread indicator read.

let server: LoopbackDevserver;
const realFetch = globalThis.fetch;
async function control(path: string, body: unknown): Promise<void> {
  const response = await realFetch(new URL(path, server.origin), {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify(body),
  });
  expect(response.status).toBe(200);
}

/** Ada's shared space, read with a session of her own outside the page. */
async function sharedSpaceOfAda(): Promise<string> {
  const post = (body: unknown, cookie = '') =>
    realFetch(server.origin, {
      method: 'POST',
      headers: { 'content-type': 'application/json', cookie },
      body: JSON.stringify(body),
    });
  const cookie = await sessionCookie(server, ADA);
  const spaces = (await (
    await post({ query: '{ getProjects { id isPersonal } }' }, cookie)
  ).json()) as {
    data: { getProjects: Array<{ id: string; isPersonal: boolean }> };
  };
  return spaces.data.getProjects.find((p) => !p.isPersonal)!.id;
}

let client: ApolloClient<NormalizedCacheObject> | null = null;

beforeAll(async () => {
  server = await startDevserver();
}, 30_000);
afterAll(() => server.stop());
afterEach(() => {
  if (client) {
    client.stop();
    client = null;
  }
  clearSessionCookies();
  vi.unstubAllEnvs();
  vi.unstubAllGlobals();
});

describe('prefetchInitialData against the devserver', () => {
  it("fills home's own list before the first paint, and the unread indicator shows the real count once the last list arrives", async () => {
    vi.stubEnv('VITE_API_ORIGIN', server.origin);
    vi.stubEnv('VITE_SUBSCRIPTION_URL', server.wsUrl);
    vi.stubGlobal('fetch', browserFetch(server));
    vi.stubGlobal('WebSocket', NodeWebSocket);
    vi.spyOn(console, 'debug').mockImplementation(() => {});
    // Before Ben opens the app, Ada writes in the shared space and mentions him.
    const launchId = await sharedSpaceOfAda();
    await control('/__test/inject-event', {
      field: 'subMessage',
      from: ADA,
      project: launchId,
      body: 'one',
    });
    await control('/__test/inject-event', {
      field: 'subNotification',
      from: ADA,
      to: BEN,
      description: 'Ada mentioned you',
    });
    const benId = await signInAs(server, BEN);
    window.history.replaceState(null, '', '/overview');

    vi.resetModules();
    const { createApiClient } = await import('../startup/api/client');
    ({ client } = await createApiClient());
    const c = client;
    const shown: number[] = [];
    const recounter = createUnreadRecounter({
      client: c,
      show: (n) => shown.push(n),
      activeChatId: () => undefined,
    });

    await expect(prefetchInitialData(c)).resolves.toBe(true);
    // Home reads its "your work" list with the user as the one assignee: already stored.
    const yourWork = c.readQuery<{
      getTasksNew: Array<{ id: string; users: Array<{ id: string }> }>;
    }>({
      query: GET_TASKS,
      variables: { duedate: 'recently', assignees: [benId], first: 10, skip: 0 },
    });
    expect(yourWork?.getTasksNew.length).toBeGreaterThan(0);
    expect(yourWork?.getTasksNew.every((t) => t.users.some((u) => u.id === benId))).toBe(true);

    // The meeting rooms arrive only with the chats stage; until then the total is 0.
    await new Promise((r) => setTimeout(r, STAGE_DELAYS_MS.chats - 500));
    expect(calculateUnreadCounts(c)).toBe(0);
    expect(shown.length).toBeGreaterThan(0);
    expect(shown.every((n) => n === 0)).toBe(true);
    await vi.waitFor(() => expect(shown.at(-1)).toBe(2), { timeout: 3000, interval: 50 });
    recounter.dispose();
  }, 20_000);
});
