import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import { ADA, BEN, control, messages, type Session, SET_TASK, signedIn, start } from './helpers.js';

const GET_NOTIFICATIONS = `query GetNotifications($first: Int, $after: Int) {
  getNotifications(first: $first, after: $after) { id description read marked task { id name } project { id } }
}`;
const READ = `mutation ReadNotifications { readNotifications }`;
const MARK = `mutation MarkNotification($notification: ID) {
  markNotification(notification: $notification) { id read marked }
}`;

type Row = {
  id: string;
  description: string;
  read: boolean;
  marked: boolean;
  task: { id: string; name: string } | null;
  project: { id: string } | null;
};

async function inject(server: DevServer, body: Record<string, unknown>) {
  return control(server, '/__test/inject-event', { field: 'subNotification', ...body });
}

async function page(session: Session, variables: Record<string, unknown>): Promise<Row[]> {
  const r = await session.gql(GET_NOTIFICATIONS, variables);
  assert.deepEqual(messages(r), []);
  return r.data!.getNotifications;
}

describe('notifications', () => {
  let server: DevServer;
  let ada: Session;
  let ben: Session;
  const COUNT = 45;

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    ben = await signedIn(server, BEN);
    for (let i = 0; i < COUNT; i++)
      assert.equal(
        (await inject(server, { from: BEN, to: ADA, description: `a${i}` })).status,
        200,
      );
    for (let i = 0; i < 3; i++) await inject(server, { from: ADA, to: BEN, description: `b${i}` });
    // Twenty of them, across the first page's end, made in one millisecond.
    const tied = [...server.services.store.notifications.values()].filter((n) =>
      /^a(1\d|2\d)$/.test(n.description),
    );
    assert.equal(tied.length, 20);
    for (const n of tied) n.createdAt = tied[0]!.createdAt;
  });
  after(() => server.close());

  test('pages by offset, newest first, each notification once and always in the same place', async () => {
    const newestFirst = Array.from({ length: COUNT }, (_, i) => `a${COUNT - 1 - i}`);
    const pages = [];
    for (const offset of [0, 20, 40, 45]) pages.push(await page(ada, { first: 20, after: offset }));
    assert.deepEqual(
      pages.map((p) => p.length),
      [20, 20, 5, 0],
    );
    assert.deepEqual(
      pages.flat().map((r) => r.description),
      newestFirst,
    );
    // Asked again, an offset names the same rows.
    assert.deepEqual(
      (await page(ada, { first: 20, after: 20 })).map((r) => r.id),
      pages[1]!.map((r) => r.id),
    );
    assert.deepEqual(
      (await page(ada, {})).map((r) => r.description),
      newestFirst.slice(0, 20),
    );
    assert.deepEqual(
      (await page(ada, { first: 5, after: 3 })).map((r) => r.description),
      newestFirst.slice(3, 8),
    );
  });

  test("a member's list holds only their own notifications", async () => {
    const bens = await page(ben, { first: 50 });
    assert.deepEqual(
      bens.map((r) => r.description),
      ['b2', 'b1', 'b0'],
    );
  });

  test("reading all and marking one touch only the caller's own notifications", async () => {
    assert.deepEqual(messages(await ada.gql(READ)), []);
    assert.ok((await page(ada, { first: 50 })).every((r) => r.read));
    const bens = await page(ben, { first: 50 });
    assert.ok(bens.every((r) => !r.read && !r.marked));

    const refused = await ada.gql(MARK, { notification: bens[0]!.id });
    assert.deepEqual(messages(refused), ['Wrong Notification']);
    assert.ok((await page(ben, { first: 50 })).every((r) => !r.marked));

    const marked = await ben.gql(MARK, { notification: bens[0]!.id });
    assert.deepEqual(marked.data!.markNotification, { id: bens[0]!.id, read: true, marked: true });
    assert.deepEqual(
      (await page(ben, { first: 50 })).map((r) => r.marked),
      [true, false, false],
    );
  });

  test("a test notification may name a task of the recipient's, never another's", async () => {
    const projects = await ada.gql(`query GetProjects { getProjects { id isPersonal } }`);
    const personal = projects.data!.getProjects.find((p: { isPersonal: boolean }) => p.isPersonal);
    const states = await ada.gql(
      `query S($project: ID) { getStatesProject(project: $project) { id } }`,
      { project: personal.id },
    );
    const created = await ada.gql(SET_TASK, {
      name: 'Water the <b>plants</b>',
      project: personal.id,
      stateProject: states.data!.getStatesProject[0].id,
    });
    const taskId = created.data!.setTask.id;

    const ok = await inject(server, {
      from: BEN,
      to: ADA,
      description: 'Assign you to x 🆕',
      task: taskId,
    });
    assert.equal(ok.status, 200);
    const [newest] = await page(ada, { first: 1 });
    assert.equal(newest!.id, ok.body.id);
    assert.deepEqual(newest!.task, { id: taskId, name: 'Water the <b>plants</b>' });
    assert.deepEqual(newest!.project, { id: personal.id });

    // Ada's personal task is not Ben's to hear about.
    const refused = await inject(server, { from: ADA, to: BEN, description: 'x', task: taskId });
    assert.equal(refused.status, 404);
    const missing = await inject(server, { from: BEN, to: ADA, description: 'x', task: 'nope' });
    assert.equal(missing.status, 404);
  });
});
