import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import type { DevServer } from '../src/server.js';
import {
  BEN,
  control,
  demoTrio,
  EDI_TASK,
  GET_TASKS,
  type Session,
  sharedSpace,
  signedIn,
  start,
  TASK_FIELDS,
} from './helpers.js';

const SUB_TASK = `subscription SubTask($team: ID!) { subTask(team: $team) { ${TASK_FIELDS} } }`;
const GET_TEAM = `query GetTeam { getTeam { id } }`;

interface Listener {
  events: Array<{ id: string; name: string }>;
  errors: unknown[];
  client: Client;
}

// Resolves once the service has acknowledged the subscription, so that a later
// write cannot race ahead of it.
async function listen(
  session: Session,
  team: string,
  params?: Record<string, unknown>,
): Promise<Listener> {
  const client = session.subscriptions(params);
  const out: Listener = { events: [], errors: [], client };
  await new Promise<void>((resolve) => {
    client.on('connected', () => resolve());
    client.on('closed', () => resolve());
    client.subscribe<{ subTask: { id: string; name: string } }>(
      { query: SUB_TASK, variables: { team } },
      {
        next: (v) => (v.data ? out.events.push(v.data.subTask) : out.errors.push(v.errors)),
        error: (e) => out.errors.push(e),
        complete: () => {},
      },
    );
  });
  await new Promise((r) => setTimeout(r, 100));
  return out;
}

async function until(check: () => boolean, ms = 2000): Promise<void> {
  const end = Date.now() + ms;
  while (!check() && Date.now() < end) await new Promise((r) => setTimeout(r, 20));
}

describe('task events over the websocket', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let demoTeam: string, otherTeam: string, spaceId: string;
  const clients: Client[] = [];

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await demoTrio(server);
    demoTeam = (await ada.gql(GET_TEAM)).data!.getTeam.id;
    otherTeam = (await cleo.gql(GET_TEAM)).data!.getTeam.id;
    spaceId = (await sharedSpace(ada)).id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  test("A's edit reaches B's subTask and no one outside the space", async () => {
    const forBen = await listen(ben, demoTeam);
    const forAda = await listen(ada, demoTeam);
    const forCleo = await listen(cleo, otherTeam);
    clients.push(forBen.client, forAda.client, forCleo.client);
    const task = (await ada.gql(GET_TASKS, { project: spaceId, first: 1 })).data!.getTasksNew[0];
    const edit = await ada.gql(EDI_TASK, { id: task.id, name: 'Renamed by Ada' });
    assert.deepEqual(edit.errors, []);
    await until(() => forBen.events.length > 0);
    assert.deepEqual(
      forBen.events.map((e) => [e.id, e.name]),
      [[task.id, 'Renamed by Ada']],
    );
    // The writer's own session already has the answer; the outsider hears nothing.
    await new Promise((r) => setTimeout(r, 200));
    assert.deepEqual(forAda.events, []);
    assert.deepEqual(forCleo.events, []);
    const delivered = (await control(server, '/__test/delivered')).body as Array<{
      userId: string;
    }>;
    const cleoId = (await cleo.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    assert.ok(!delivered.some((d) => d.userId === cleoId));
  });

  test('a task of a personal space reaches no other member of the team', async () => {
    const forBen = await listen(ben, demoTeam);
    clients.push(forBen.client);
    const personal = (
      await ada.gql(`query GetProjects { getProjects { id isPersonal } }`)
    ).data!.getProjects.find((p: { isPersonal: boolean }) => p.isPersonal);
    await ada.gql(
      `mutation SetTask($name: String!, $project: ID) { setTask(name: $name, project: $project) { id } }`,
      { name: 'private note', project: personal.id },
    );
    await new Promise((r) => setTimeout(r, 200));
    assert.deepEqual(forBen.events, []);
  });

  test('a session that signed out hears nothing more on its open socket', async () => {
    const second = await signedIn(server, BEN);
    const forBen = await listen(second, demoTeam);
    clients.push(forBen.client);
    await second.gql(`mutation Logout { logout }`);
    const task = (await ada.gql(GET_TASKS, { project: spaceId, first: 1 })).data!.getTasksNew[0];
    await ada.gql(EDI_TASK, { id: task.id, name: 'After the sign-out' });
    await new Promise((r) => setTimeout(r, 200));
    assert.deepEqual(forBen.events, []);
  });

  test('subscribing to a team one does not belong to is refused', async () => {
    const intruder = await listen(cleo, demoTeam);
    clients.push(intruder.client);
    await until(() => intruder.errors.length > 0);
    assert.match(JSON.stringify(intruder.errors), /Wrong Team/);
  });

  for (const [name, params] of [
    ['no parameters', {}],
    ['only the user parameter', { user: 'forged' }],
    ['an unknown token', { authorization: 'Bearer made-up' }],
    ['a token without the Bearer prefix', { authorization: 'token' }],
  ] as const) {
    test(`a connection with ${name} is closed`, async () => {
      const client = ben.subscriptions(params);
      clients.push(client);
      const code = await new Promise<number>((resolve) => {
        client.on('closed', (e) => resolve((e as { code: number }).code));
        client.subscribe(
          { query: SUB_TASK, variables: { team: demoTeam } },
          { next: () => {}, error: () => {}, complete: () => {} },
        );
      });
      assert.equal(code, 4403);
    });
  }

  test('a connection with an expired token is closed', async () => {
    const late = await signedIn(server, BEN);
    await control(server, '/__test/expire-token', { token: late.token });
    const client = late.subscriptions();
    clients.push(client);
    const code = await new Promise<number>((resolve) => {
      client.on('closed', (e) => resolve((e as { code: number }).code));
    });
    assert.equal(code, 4403);
  });

  test('a member taken out of a space hears of it once, then nothing of the space', async () => {
    const benId = (await ben.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    const adaId = (await ada.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    const space = (
      await ada.gql(
        `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`,
        { name: 'Short-lived', users: [benId] },
      )
    ).data!.setProject.id;
    const events: Array<{ id: string; users: Array<{ id: string }> }> = [];
    const client = ben.subscriptions();
    clients.push(client);
    await new Promise<void>((resolve) => {
      client.on('connected', () => resolve());
      client.subscribe<{ subProject: (typeof events)[number] }>(
        { query: `subscription SubProject { subProject { id users { id } } }` },
        {
          next: (v) => v.data && events.push(v.data.subProject),
          error: () => {},
          complete: () => {},
        },
      );
    });
    await new Promise((r) => setTimeout(r, 100));
    await ada.gql(
      `mutation EdiProject($id: ID!, $users: [ID]) { ediProject(id: $id, users: $users) { id } }`,
      { id: space, users: [adaId] },
    );
    await ada.gql(
      `mutation EdiProject($id: ID!, $name: String) { ediProject(id: $id, name: $name) { id } }`,
      { id: space, name: 'Renamed' },
    );
    await new Promise((r) => setTimeout(r, 200));
    assert.deepEqual(
      events.map((e) => [e.id, e.users.map((u) => u.id)]),
      [[space, [adaId]]],
    );
  });

  test('a subscription sent by POST is refused', async () => {
    const r = await ben.gql(SUB_TASK, { team: demoTeam });
    assert.equal(r.status, 400);
    assert.deepEqual(
      r.errors.map((e) => e.message),
      ['Subscriptions go over the websocket'],
    );
  });

  test('an injected event reaches every member and the drop control closes the sockets', async () => {
    const forBen = await listen(ben, demoTeam);
    const forAda = await listen(ada, demoTeam);
    clients.push(forBen.client, forAda.client);
    const task = (await ada.gql(GET_TASKS, { project: spaceId, first: 1 })).data!.getTasksNew[0];
    assert.equal(
      (await control(server, '/__test/inject-event', { field: 'subTask', id: task.id })).status,
      200,
    );
    await until(() => forBen.events.length > 0 && forAda.events.length > 0);
    assert.deepEqual([forBen.events.length, forAda.events.length], [1, 1]);
    const closed = new Promise<void>((resolve) => forBen.client.on('closed', () => resolve()));
    const dropped = await control(server, '/__test/drop-sockets', { email: BEN });
    assert.ok(dropped.body.dropped >= 1);
    await closed;
  });
});
