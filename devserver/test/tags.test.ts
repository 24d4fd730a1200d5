import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  type Json,
  listenTo,
  messages,
  type Session,
  sharedSpace,
  signedIn,
  start,
  until,
} from './helpers.js';

const TAG = 'id name color isSprint deletedAt';
const GET_TAGS = `query GetTags($project: ID) { getTags(project: $project) { ${TAG} } }`;
const SET_TAG = `mutation SetTag($name: String!, $project: ID!, $isSprint: Boolean, $color: String) {
  setTag(name: $name, project: $project, isSprint: $isSprint, color: $color) { ${TAG} } }`;
const EDI_TAG = `mutation EdiTag($id: ID!, $name: String, $color: String) {
  ediTag(id: $id, name: $name, color: $color) { ${TAG} } }`;
const DEL_TAG = `mutation delTag($id: ID!) { delTag(id: $id) { ${TAG} } }`;
const RESTORE = `mutation Restore($id: ID!, $type: String!) { restoreDeletedItem(id: $id, type: $type) { id } }`;
const SUB_TASK = `subscription SubTask($team: ID!) {
  subTask(team: $team) { id sprint { id name } tags { id name color } } }`;
const GET_TASKS = `query GetTasksNew($project: ID) {
  getTasksNew(project: $project, first: 100) { id sprint { id } tags { id } } }`;

interface TaskEvent {
  id: string;
  sprint: { id: string; name: string } | null;
  tags: { id: string; name: string; color: string }[];
}

describe('tags and lists', () => {
  let server: DevServer;
  let ada: Session, ben: Session;
  let spaceId: string, team: string;
  const clients: Client[] = [];

  before(async () => {
    server = await start();
    [ada, ben] = await Promise.all([signedIn(server, ADA), signedIn(server, BEN)]);
    spaceId = (await sharedSpace(ada)).id;
    team = (await ada.gql(`query GetTeam { getTeam { id } }`)).data!.getTeam.id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  const tags = async (): Promise<Json[]> =>
    (await ada.gql(GET_TAGS, { project: spaceId })).data!.getTags;
  const carrying = async (tagId: string): Promise<string[]> =>
    (await ada.gql(GET_TASKS, { project: spaceId }))
      .data!.getTasksNew.filter(
        (t: Json) => t.sprint?.id === tagId || t.tags.some((g: { id: string }) => g.id === tagId),
      )
      .map((t: { id: string }) => t.id)
      .sort();
  async function listen() {
    const forBen = await listenTo<TaskEvent>(ben, SUB_TASK, { team });
    clients.push(forBen.client);
    return forBen;
  }

  for (const name of ['', '   ']) {
    test(`refuses the blank name ${JSON.stringify(name)} on create and rename, storing nothing`, async () => {
      const before = await tags();
      assert.deepEqual(messages(await ada.gql(SET_TAG, { name, project: spaceId })), [
        'Enter a name',
      ]);
      const bug = before.find((t) => t.name === 'bug');
      assert.deepEqual(messages(await ada.gql(EDI_TAG, { id: bug.id, name })), ['Enter a name']);
      assert.deepEqual(await tags(), before);
    });
  }

  test('a new tag is stored trimmed, in its space, announced to no one', async () => {
    const forBen = await listen();
    const made = await ada.gql(SET_TAG, { name: ' infra ', project: spaceId, color: '#ffe3e3' });
    assert.deepEqual(made.errors, []);
    assert.deepEqual(
      { ...made.data!.setTag, id: undefined },
      { id: undefined, name: 'infra', color: '#ffe3e3', isSprint: false, deletedAt: null },
    );
    assert.ok((await tags()).some((t) => t.id === made.data!.setTag.id));
    await new Promise((r) => setTimeout(r, 150));
    assert.deepEqual(forBen.events, []);
  });

  test('a renamed tag reaches another member through each task that carries it', async () => {
    const bug = (await tags()).find((t) => t.name === 'bug');
    const tasks = await carrying(bug.id);
    assert.ok(tasks.length > 0);
    const forBen = await listen();
    assert.deepEqual((await ada.gql(EDI_TAG, { id: bug.id, name: 'defect' })).errors, []);
    await until(() => forBen.events.length >= tasks.length);
    assert.deepEqual(forBen.events.map((e) => e.id).sort(), tasks);
    for (const event of forBen.events)
      assert.equal(event.tags.find((g) => g.id === bug.id)?.name, 'defect');
    // Saving the same values again shows nothing new, so nothing is sent.
    const seen = forBen.events.length;
    await ada.gql(EDI_TAG, { id: bug.id, name: 'defect' });
    await new Promise((r) => setTimeout(r, 150));
    assert.equal(forBen.events.length, seen);
  });

  test('a deleted list leaves its tasks for every member, and restoring brings it back', async () => {
    const list = (await tags()).find((t) => t.isSprint);
    const tasks = await carrying(list.id);
    assert.ok(tasks.length > 0);
    const forBen = await listen();
    assert.deepEqual((await ada.gql(DEL_TAG, { id: list.id })).errors, []);
    await until(() => forBen.events.length >= tasks.length);
    assert.deepEqual(forBen.events.map((e) => e.id).sort(), tasks);
    assert.ok(forBen.events.every((e) => e.sprint === null));
    assert.deepEqual(await carrying(list.id), []);
    assert.ok(!(await tags()).some((t) => t.id === list.id));

    forBen.events.length = 0;
    assert.deepEqual((await ada.gql(RESTORE, { id: list.id, type: 'list' })).errors, []);
    await until(() => forBen.events.length >= tasks.length);
    assert.ok(forBen.events.every((e) => e.sprint?.id === list.id));
    assert.deepEqual(await carrying(list.id), tasks);
  });

  test('a deleted tag is taken off its tasks', async () => {
    const design = (await tags()).find((t) => t.name === 'design');
    const tasks = await carrying(design.id);
    assert.ok(tasks.length > 0);
    const forBen = await listen();
    await ada.gql(DEL_TAG, { id: design.id });
    await until(() => forBen.events.length >= tasks.length);
    assert.ok(forBen.events.every((e) => !e.tags.some((g) => g.id === design.id)));
    assert.deepEqual(messages(await ada.gql(EDI_TAG, { id: design.id, name: 'x' })), ['Wrong Tag']);
  });
});
