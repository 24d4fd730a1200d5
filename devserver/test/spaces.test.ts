import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  CLEO,
  GET_PROJECTS,
  listenTo,
  type Listener,
  messages,
  type Session,
  signedIn,
  start,
  until,
} from './helpers.js';

const SET_PROJECT = `mutation SetProject($name: String!, $users: [ID!], $color: String) {
  setProject(name: $name, users: $users, color: $color) { id name color users { id } }
}`;
const EDI_PROJECT = `mutation EdiProject($id: ID!, $name: String, $users: [ID]) {
  ediProject(id: $id, name: $name, users: $users) { id name users { id } }
}`;
const DEL_PROJECT = `mutation DelProject($project: ID!) { delProject(project: $project) { id } }`;
const POSITION = `mutation UpdateSpacePosition($project: ID!, $position: Float!) {
  updateSpacePosition(project: $project, position: $position)
}`;
const SUB_PROJECT = `subscription SubProject { subProject { id name deletedAt users { id } } }`;
const GET_USER = `query GetUser { getUser { id } }`;

type Space = { id: string; name: string; isPersonal: boolean; users: Array<{ id: string }> };

describe('spaces: create, edit, leave and order', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let adaId: string, benId: string, cleoId: string;
  const listeners: Listener[] = [];

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await Promise.all([
      signedIn(server, ADA),
      signedIn(server, BEN),
      signedIn(server, CLEO),
    ]);
    const idOf = async (s: Session): Promise<string> => (await s.gql(GET_USER)).data!.getUser.id;
    adaId = await idOf(ada);
    benId = await idOf(ben);
    cleoId = await idOf(cleo);
  });
  afterEach(async () => {
    for (const l of listeners.splice(0)) await l.client.dispose();
  });
  after(() => server.close());

  async function spacesOf(s: Session): Promise<Space[]> {
    return (await s.gql(GET_PROJECTS)).data!.getProjects;
  }

  async function create(name: string, users: string[] = []): Promise<string> {
    const r = await ada.gql(SET_PROJECT, { name, users });
    assert.deepEqual(messages(r), []);
    return r.data!.setProject.id;
  }

  test('a new space has its creator and the chosen team members, never outsiders', async () => {
    const r = await ada.gql(SET_PROJECT, {
      name: '  Launch  ',
      users: [benId, cleoId],
      color: '#47A1ED',
    });
    assert.deepEqual(messages(r), []);
    const space = r.data!.setProject;
    assert.equal(space.name, 'Launch');
    assert.equal(space.color, '#47A1ED');
    assert.deepEqual(space.users.map((u: { id: string }) => u.id).sort(), [adaId, benId].sort());
    assert.ok((await spacesOf(ben)).some((s) => s.id === space.id));
    assert.ok(!(await spacesOf(cleo)).some((s) => s.id === space.id));
  });

  test('a blank name is refused on create and on rename, and the old name stays', async () => {
    assert.deepEqual(messages(await ada.gql(SET_PROJECT, { name: '   ' })), ['Enter a space name']);
    const id = await create('Named');
    assert.deepEqual(messages(await ada.gql(EDI_PROJECT, { id, name: ' ' })), [
      'Enter a space name',
    ]);
    assert.equal((await spacesOf(ada)).find((s) => s.id === id)?.name, 'Named');
  });

  test('a rename reaches the other members as an event', async () => {
    const id = await create('Draft', [benId]);
    const forBen = await listenTo(ben, SUB_PROJECT);
    listeners.push(forBen);
    const r = await ada.gql(EDI_PROJECT, { id, name: 'Final' });
    assert.equal(r.data!.ediProject.name, 'Final');
    await until(() => forBen.events.length > 0);
    assert.deepEqual(
      forBen.events.map((e) => [e.id, e.name]),
      [[id, 'Final']],
    );
  });

  test('leaving takes only the caller out; the others keep the space and hear of it', async () => {
    const id = await create('Shared', [benId]);
    const forBen = await listenTo(ben, SUB_PROJECT);
    listeners.push(forBen);
    const r = await ada.gql(DEL_PROJECT, { project: id });
    assert.deepEqual(messages(r), []);
    assert.equal(r.data!.delProject.id, id);
    assert.ok(!(await spacesOf(ada)).some((s) => s.id === id));
    const kept = (await spacesOf(ben)).find((s) => s.id === id);
    assert.deepEqual(
      kept?.users.map((u) => u.id),
      [benId],
    );
    await until(() => forBen.events.length > 0);
    assert.deepEqual(
      forBen.events.map((e) => [e.id, e.deletedAt, e.users.map((u: { id: string }) => u.id)]),
      [[id, null, [benId]]],
    );
    // Ada is no member now: she can neither rename it nor leave it twice.
    assert.deepEqual(messages(await ada.gql(EDI_PROJECT, { id, name: 'Back' })), ['Wrong Project']);
    assert.deepEqual(messages(await ada.gql(DEL_PROJECT, { project: id })), ['Wrong Project']);
  });

  test('the last member leaving puts the space in the trash', async () => {
    const id = await create('Solo');
    const r = await ada.gql(DEL_PROJECT, { project: id });
    assert.deepEqual(messages(r), []);
    assert.ok(!(await spacesOf(ada)).some((s) => s.id === id));
    const trash = await ada.gql(
      `query GetDeletedItems { getDeletedItems { id type project { id } } }`,
    );
    assert.deepEqual(messages(trash), []);
    assert.ok(
      trash.data!.getDeletedItems.some(
        (item: { id: string; project?: { id: string } | null }) =>
          item.id === id || item.project?.id === id,
      ),
      'the trashed space is listed in its last member’s trash',
    );
  });

  test('the personal space cannot be left', async () => {
    const personal = (await spacesOf(ada)).find((s) => s.isPersonal)!;
    assert.deepEqual(messages(await ada.gql(DEL_PROJECT, { project: personal.id })), [
      'The personal space cannot be left',
    ]);
    assert.ok((await spacesOf(ada)).some((s) => s.id === personal.id));
  });

  test('a member of another team reads, changes, orders and leaves nothing', async () => {
    const id = await create('Private to the demo team', [benId]);
    assert.ok(!(await spacesOf(cleo)).some((s) => s.id === id));
    const forAda = await listenTo(ada, SUB_PROJECT);
    listeners.push(forAda);
    for (const [query, variables] of [
      [EDI_PROJECT, { id, name: 'Taken over', users: [cleoId] }],
      [DEL_PROJECT, { project: id }],
      [POSITION, { project: id, position: -5 }],
      [`query GetProjectBasic($id: ID!) { getProjectBasic(id: $id) { id } }`, { id }],
    ] as const) {
      assert.deepEqual(messages(await cleo.gql(query, variables)), ['Wrong Project'], query);
    }
    const space = (await spacesOf(ada)).find((s) => s.id === id)!;
    assert.equal(space.name, 'Private to the demo team');
    assert.deepEqual(space.users.map((u) => u.id).sort(), [adaId, benId].sort());
    await new Promise((r) => setTimeout(r, 150));
    assert.deepEqual(forAda.events, []);
  });

  test('a member moves a space in the order and the members hear of it', async () => {
    const id = await create('Moved', [benId]);
    const forBen = await listenTo(ben, SUB_PROJECT);
    listeners.push(forBen);
    const r = await ada.gql(POSITION, { project: id, position: -250 });
    assert.deepEqual(messages(r), []);
    assert.equal(r.data!.updateSpacePosition, true);
    const order = (await spacesOf(ben)).map((s) => s.id);
    assert.equal(order[0], id);
    await until(() => forBen.events.length > 0);
    assert.equal(forBen.events[0].id, id);
  });
});
