import type { Browser, BrowserContext, Page } from '@playwright/test';
import { ADA, BEN, signInAs } from './helpers/session';
import { expect, test } from './helpers/test';

// Two members on two browsers: what A changes through the service reaches B's cache over
// B's realtime subscriptions, without a reload. B's cache is read through the test-mode
// build's handle on the page's client.

const TITLE = 'Halvenrod - All in one platform for your team and your work';

type Answer<T> = { data?: T; errors?: { message: string }[] };

async function signedInContext(browser: Browser, baseURL: string, email: string) {
  const context = await browser.newContext({ baseURL });
  await signInAs(context, baseURL, email);
  return context;
}

/** A GraphQL request sent by the page itself, with its own cookies. */
function pageGql<T>(page: Page, query: string, variables: Record<string, unknown> = {}) {
  return page.evaluate(
    async ({ query, variables }) => {
      const response = await fetch('/', {
        method: 'POST',
        credentials: 'include',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ query, variables }),
      });
      return (await response.json()) as Answer<unknown>;
    },
    { query, variables },
  ) as Promise<Answer<T>>;
}

const TASKS_OF_STATE = `query GetTasksNew($project: ID, $stateProject: ID) {
  getTasksNew(project: $project, stateProject: $stateProject) { id name stateProject { id } }
}`;

/** Loads a column's list into B's cache through B's own client, as the board does. */
function loadColumn(page: Page, project: string, state: string) {
  return page.evaluate(
    async ({ query, variables }) => {
      const client = window.__HV_APOLLO__!;
      await client.query({ query: window.__HV_GQL__!(query), variables });
    },
    { query: TASKS_OF_STATE, variables: { project, stateProject: state } },
  );
}

/** The ids of a column's list as B's cache holds it now, without asking the service. */
function cachedColumn(page: Page, project: string, state: string) {
  return page.evaluate(
    ({ query, variables }) => {
      const data = window.__HV_APOLLO__!.readQuery<{ getTasksNew: { id: string }[] }>({
        query: window.__HV_GQL__!(query),
        variables,
      });
      return (data?.getTasksNew ?? []).map((task) => task.id);
    },
    { query: TASKS_OF_STATE, variables: { project, stateProject: state } },
  );
}

test.describe('realtime between two members', () => {
  let contexts: BrowserContext[] = [];
  test.afterEach(async () => {
    await Promise.all(contexts.map((context) => context.close()));
    contexts = [];
  });

  test("B's lists follow A's task move and B's title counts A's message", async ({
    browser,
    baseURL,
  }) => {
    const a = await signedInContext(browser, baseURL!, ADA);
    const b = await signedInContext(browser, baseURL!, BEN);
    contexts = [a, b];
    const pageA = await a.newPage();
    await pageA.goto('/overview');

    const spaces = await pageGql<{ getProjects: { id: string; name: string }[] }>(
      pageA,
      'query { getProjects { id name } }',
    );
    const launch = spaces.data!.getProjects.find((space) => space.name === 'Launch')!.id;
    const states = await pageGql<{ getStatesProject: { id: string }[] }>(
      pageA,
      'query ($project: ID) { getStatesProject(project: $project) { id } }',
      { project: launch },
    );
    const [from, to] = states.data!.getStatesProject.map((state) => state.id);
    const inFrom = await pageGql<{ getTasksNew: { id: string }[] }>(pageA, TASKS_OF_STATE, {
      project: launch,
      stateProject: from,
    });
    const task = inFrom.data!.getTasksNew[0]!.id;

    const pageB = await b.newPage();
    // A's change must find B listening; B's page asks for the task events once its frame is up.
    const bListens = new Promise<void>((resolve) => {
      pageB.on('websocket', (socket) =>
        socket.on('framesent', (frame) => {
          if (String(frame.payload).includes('subscription SubTask')) resolve();
        }),
      );
    });
    await pageB.goto(`/${launch}/tasks`);
    await pageB.waitForFunction(() => Boolean(window.__HV_APOLLO__));
    await loadColumn(pageB, launch, from!);
    await loadColumn(pageB, launch, to!);
    expect(await cachedColumn(pageB, launch, from!)).toContain(task);
    const loads = await pageB.evaluate(() => performance.getEntriesByType('navigation').length);
    await bListens;

    const moved = await pageGql(
      pageA,
      'mutation ($id: ID!, $state: ID) { ediTask(id: $id, stateProject: $state) { id } }',
      { id: task, state: to },
    );
    expect(moved.errors).toBeUndefined();
    await expect.poll(() => cachedColumn(pageB, launch, to!)).toContain(task);
    expect(await cachedColumn(pageB, launch, from!)).not.toContain(task);

    const threads = await pageGql<{ getPrivats: { id: string }[] }>(
      pageA,
      'query { getPrivats { id } }',
    );
    const thread = threads.data!.getPrivats[0]!.id;
    await expect(pageB).toHaveTitle(TITLE);
    const sent = await pageGql(
      pageA,
      'mutation ($privat: ID, $body: String) { setMessage(privat: $privat, body: $body) { id } }',
      { privat: thread, body: 'Lunch?' },
    );
    expect(sent.errors).toBeUndefined();
    await expect(pageB).toHaveTitle(`(1) ${TITLE}`);
    // Everything arrived over the socket: B's page was never loaded again.
    expect(await pageB.evaluate(() => performance.getEntriesByType('navigation').length)).toBe(
      loads,
    );
  });
});
