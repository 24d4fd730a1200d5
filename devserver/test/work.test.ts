import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  DEL_TASK,
  demoTrio,
  EDI_TASK,
  GET_TASKS,
  listenTo,
  messages,
  type Session,
  SET_TASK,
  sharedSpace,
  start,
  until,
} from './helpers.js';

const TRASH = `query GetDeletedItems { getDeletedItems { id type name deletedAt expiresAt project { id } } }`;
const RESTORE = `mutation RestoreDeletedItem($id: ID!, $type: String!) { restoreDeletedItem(id: $id, type: $type) { id type } }`;
const TEMPLATES = `query GetTemplates { getTemplates { id name type tasks { id name isTemplate } } }`;
const SET_TEMPLATE = `mutation SetTemplate($name: String, $type: String, $tasks: [ID]) { setTemplate(name: $name, type: $type, tasks: $tasks) { id tasks { id name } } }`;
const ADD_TIME = `mutation AddTimeEntry($task: ID!, $duration: Int!, $startTime: DateTime!, $id: ID!) { addTimeEntry(task: $task, duration: $duration, startTime: $startTime, id: $id) { id duration user { id } } }`;
const GET_TAGS = `query GetTags($project: ID) { getTags(project: $project) { id name isSprint } }`;
const EDI_TAG = `mutation EdiTag($id: ID!, $tasks: [ID]) { ediTag(id: $id, tasks: $tasks) { id } }`;

describe('trash, templates, time entries and lists', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let spaceId: string;

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await demoTrio(server);
    spaceId = (await sharedSpace(ada)).id;
  });
  after(() => server.close());

  test('a deleted task goes to the trash, out of every list, and comes back on restore', async () => {
    const id = (await ada.gql(SET_TASK, { name: 'to the trash', project: spaceId })).data!.setTask
      .id;
    await ada.gql(DEL_TASK, { task: id });
    const listed = async () =>
      (await ben.gql(GET_TASKS, { project: spaceId, first: 100 })).data!.getTasksNew.some(
        (t: { id: string }) => t.id === id,
      );
    assert.equal(await listed(), false);
    assert.deepEqual(
      messages(await ben.gql(`query GetTask($id: ID!) { getTask(id: $id) { id } }`, { id })),
      ['Wrong Task'],
    );
    const trash = (await ben.gql(TRASH)).data!.getDeletedItems;
    assert.deepEqual(
      trash.filter((t: { id: string }) => t.id === id).map((t: { type: string }) => t.type),
      ['task'],
    );
    assert.equal((await cleo.gql(TRASH)).data!.getDeletedItems.length, 0);
    assert.deepEqual(messages(await cleo.gql(RESTORE, { id, type: 'task' })), ['Wrong Item']);
    assert.deepEqual((await ben.gql(RESTORE, { id, type: 'task' })).errors, []);
    assert.equal(await listed(), true);
  });

  test('a template keeps the task as saved and stays out of the task lists', async () => {
    const source = (await ada.gql(SET_TASK, { name: 'Weekly review', project: spaceId })).data!
      .setTask.id;
    const saved = (await ada.gql(SET_TEMPLATE, { name: 'Review', type: 'task', tasks: [source] }))
      .data!.setTemplate;
    await ada.gql(EDI_TASK, { id: source, name: 'Weekly review (edited)' });
    const templates = (await ben.gql(TEMPLATES)).data!.getTemplates;
    assert.deepEqual(
      templates.map((t: { tasks: Array<{ name: string }> }) => t.tasks.map((x) => x.name)),
      [['Weekly review']],
    );
    const copyId = saved.tasks[0].id;
    const rows = (await ada.gql(GET_TASKS, { project: spaceId, first: 100 })).data!.getTasksNew;
    assert.ok(!rows.some((t: { id: string }) => t.id === copyId));
    assert.deepEqual((await cleo.gql(TEMPLATES)).data!.getTemplates, []);
    assert.deepEqual(messages(await cleo.gql(SET_TEMPLATE, { type: 'task', tasks: [source] })), [
      'Wrong Task',
    ]);
  });

  test('a time entry id of someone else is refused', async () => {
    const task = (await ada.gql(GET_TASKS, { project: spaceId, first: 1 })).data!.getTasksNew[0].id;
    const entry = {
      task,
      duration: 90,
      startTime: new Date().toISOString(),
      id: 'time-entry-0001',
    };
    assert.deepEqual((await ada.gql(ADD_TIME, entry)).errors, []);
    assert.deepEqual(messages(await ben.gql(ADD_TIME, { ...entry, duration: 1 })), [
      'Id already in use',
    ]);
    const REMOVE = `mutation RemoveTimeEntry($id: ID!) { removeTimeEntry(id: $id) { id } }`;
    assert.deepEqual(messages(await ben.gql(REMOVE, { id: entry.id })), ['Wrong Time Entry']);
    assert.deepEqual(messages(await cleo.gql(ADD_TIME, { ...entry, id: 'time-entry-0002' })), [
      'Wrong Task',
    ]);
  });

  for (const [url, error] of [
    ['javascript:alert(1)', 'Invalid URL'],
    ['file:///etc/passwd', 'Invalid URL'],
    ['not an address', 'Invalid URL'],
  ] as const) {
    test(`LinkTaskResource refuses ${url}`, async () => {
      const task = (await ada.gql(GET_TASKS, { project: spaceId, first: 1 })).data!.getTasksNew[0]
        .id;
      const r = await ada.gql(
        `mutation LinkTaskResource($taskId: ID!, $url: String!) { linkTaskResource(taskId: $taskId, url: $url) { id } }`,
        { taskId: task, url },
      );
      assert.deepEqual(messages(r), [error]);
    });
  }

  test('a linked pull request shows on the task, and only members unlink it', async () => {
    const task = (await ada.gql(GET_TASKS, { project: spaceId, first: 1 })).data!.getTasksNew[0].id;
    const LINK = `mutation LinkGithubPR($taskId: ID!, $prUrl: String!) { linkGithubPR(taskId: $taskId, prUrl: $prUrl) { id type number url } }`;
    assert.deepEqual(
      messages(
        await ada.gql(LINK, { taskId: task, prUrl: 'https://github.com/acme/app/issues/7' }),
      ),
      ['Not a pull request address'],
    );
    const link = (
      await ada.gql(LINK, { taskId: task, prUrl: 'https://github.com/acme/app/pull/42' })
    ).data!.linkGithubPR;
    assert.deepEqual([link.type, link.number], ['PR', 42]);
    const UNLINK = `mutation UnlinkTaskResource($taskId: ID!, $resourceId: ID!) { unlinkTaskResource(taskId: $taskId, resourceId: $resourceId) }`;
    assert.deepEqual(messages(await cleo.gql(UNLINK, { taskId: task, resourceId: link.id })), [
      'Wrong Task',
    ]);
    const read = async () =>
      (
        await ben.gql(`query GetTask($id: ID!) { getTask(id: $id) { githubLinks { id } } }`, {
          id: task,
        })
      ).data!.getTask.githubLinks.map((l: { id: string }) => l.id);
    assert.deepEqual(await read(), [link.id]);
    assert.equal(
      (await ben.gql(UNLINK, { taskId: task, resourceId: link.id })).data!.unlinkTaskResource,
      true,
    );
    assert.deepEqual(await read(), []);
  });

  test("EdiTag with tasks sets exactly the list's tasks, and only tasks of its space", async () => {
    const list = (await ada.gql(GET_TAGS, { project: spaceId })).data!.getTags.find(
      (t: { isSprint: boolean }) => t.isSprint,
    );
    const rows = (await ada.gql(GET_TASKS, { project: spaceId, first: 3 })).data!.getTasksNew;
    const wanted = rows.slice(0, 2).map((t: { id: string }) => t.id);
    assert.deepEqual((await ada.gql(EDI_TAG, { id: list.id, tasks: wanted })).errors, []);
    const all = (await ada.gql(GET_TASKS, { project: spaceId, first: 100 })).data!.getTasksNew;
    const inList = all
      .filter((t: { sprint: { id: string } | null }) => t.sprint?.id === list.id)
      .map((t: { id: string }) => t.id);
    assert.deepEqual(inList.sort(), [...wanted].sort());
    const personal = (await cleo.gql(`query GetProjects { getProjects { id } }`)).data!
      .getProjects[0].id;
    const foreign = (await cleo.gql(SET_TASK, { name: "cleo's", project: personal })).data!.setTask
      .id;
    assert.deepEqual(messages(await ada.gql(EDI_TAG, { id: list.id, tasks: [foreign] })), [
      'Wrong Task',
    ]);
    assert.deepEqual(messages(await cleo.gql(EDI_TAG, { id: list.id, tasks: [] })), ['Wrong Tag']);
  });
});

describe('time entries', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let task: string;
  const clients: Array<{ dispose: () => void | Promise<void> }> = [];
  const ENTRIES = `query GetTask($id: ID!) { getTask(id: $id) { id trackingTimes { id duration startTime user { id } } } }`;
  const REMOVE = `mutation RemoveTimeEntry($id: ID!) { removeTimeEntry(id: $id) { id } }`;
  const entries = async (s: Session) =>
    (await s.gql(ENTRIES, { id: task })).data!.getTask.trackingTimes as Array<{
      id: string;
      duration: number;
      startTime: string;
    }>;

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await demoTrio(server);
    const spaceId = (await sharedSpace(ada)).id;
    task = (await ada.gql(SET_TASK, { name: 'timed', project: spaceId })).data!.setTask.id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  for (const startTime of [
    'yesterday',
    '',
    '2026-12-27',
    // A local time without offset names no instant.
    '2026-12-27T09:00',
    '2026-13-01T09:00:00Z',
    '2026-02-30T09:00:00Z',
  ]) {
    test(`AddTimeEntry refuses the start time ${JSON.stringify(startTime)}`, async () => {
      const id = `bad-start-${startTime.length}-${startTime.slice(5, 7) || 'x'}`;
      const r = await ada.gql(ADD_TIME, { task, duration: 60, startTime, id });
      assert.deepEqual(messages(r), ['Wrong start time']);
      assert.ok(!(await entries(ada)).some((e) => e.id === id));
    });
  }

  test('AddTimeEntry without a start time is refused before it runs', async () => {
    const r = await ada.gql(ADD_TIME, { task, duration: 60, id: 'no-start-0001' });
    assert.equal(r.errors.length, 1);
    assert.match(r.errors[0]!.message, /startTime/);
    assert.ok(!(await entries(ada)).some((e) => e.id === 'no-start-0001'));
  });

  test('an entry sent again by its author is kept once, as first stored', async () => {
    const entry = { task, duration: 90, startTime: '2026-12-27T10:00:00+01:00', id: 'twice-0001' };
    const first = await ada.gql(ADD_TIME, entry);
    const again = await ada.gql(ADD_TIME, { ...entry, duration: 95 });
    assert.deepEqual(again.errors, []);
    assert.deepEqual(again.data!.addTimeEntry, first.data!.addTimeEntry);
    const kept = (await entries(ada)).filter((e) => e.id === entry.id);
    assert.deepEqual(
      kept.map((e) => [e.duration, e.startTime]),
      [[90, '2026-12-27T09:00:00.000Z']],
    );
    // The same id on another task is someone else's entry.
    const other = (await ada.gql(SET_TASK, { name: 'other', project: (await sharedSpace(ada)).id }))
      .data!.setTask.id;
    assert.deepEqual(messages(await ada.gql(ADD_TIME, { ...entry, task: other })), [
      'Id already in use',
    ]);
  });

  test("members hear of an entry on the task's subTask, other teams do not", async () => {
    const SUB = `subscription SubTask($team: ID!) { subTask(team: $team) { id trackingTimes { id duration } } }`;
    const TEAM = `query GetTeam { getTeam { id } }`;
    const forBen = await listenTo(ben, SUB, { team: (await ben.gql(TEAM)).data!.getTeam.id });
    const forCleo = await listenTo(cleo, SUB, { team: (await cleo.gql(TEAM)).data!.getTeam.id });
    clients.push(forBen.client, forCleo.client);
    const entry = { task, duration: 30, startTime: new Date().toISOString(), id: 'heard-0001' };
    assert.deepEqual((await ada.gql(ADD_TIME, entry)).errors, []);
    await until(() => forBen.events.length > 0);
    assert.ok(
      forBen.events.some(
        (t: { id: string; trackingTimes: Array<{ id: string }> }) =>
          t.id === task && t.trackingTimes.some((e) => e.id === entry.id),
      ),
    );
    const removed = forBen.events.length;
    assert.deepEqual((await ada.gql(REMOVE, { id: entry.id })).errors, []);
    await until(() => forBen.events.length > removed);
    const last = forBen.events.at(-1) as { trackingTimes: Array<{ id: string }> };
    assert.ok(!last.trackingTimes.some((e) => e.id === entry.id));
    assert.deepEqual(forCleo.events, []);
  });

  test('only its author removes an entry, once', async () => {
    const entry = { task, duration: 45, startTime: new Date().toISOString(), id: 'mine-0001' };
    assert.deepEqual((await ada.gql(ADD_TIME, entry)).errors, []);
    assert.deepEqual(messages(await ben.gql(REMOVE, { id: entry.id })), ['Wrong Time Entry']);
    assert.deepEqual((await ada.gql(REMOVE, { id: entry.id })).data!.removeTimeEntry, {
      id: entry.id,
    });
    assert.deepEqual(messages(await ada.gql(REMOVE, { id: entry.id })), ['Wrong Time Entry']);
    assert.ok(!(await entries(ben)).some((e) => e.id === entry.id));
  });
});
