import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  CLEO,
  control,
  EDI_TASK,
  GET_TASKS,
  listenTo,
  type Session,
  sharedSpace,
  signedIn,
  start,
  until,
} from './helpers.js';

const GET_ME = `query GetUser { getUser { id team { url } } }`;
const GET_TEAM = `query GetTeam { getTeam { id } }`;
const GET_PROJECTS = `query GetProjects { getProjects { id isPersonal unread lastMessage } }`;
const GET_PRIVATS = `query GetPrivats { getPrivats { id unread users { id } } }`;
const SET_MESSAGE = `mutation SetMessage($body: String, $project: ID, $privat: ID, $task: ID) {
  setMessage(body: $body, project: $project, privat: $privat, task: $task) { id body author { id } }
}`;

interface World {
  ids: Record<
    | 'ada'
    | 'ben'
    | 'cleo'
    | 'demoTeam'
    | 'otherTeam'
    | 'launch'
    | 'adaPersonal'
    | 'thread'
    | 'task',
    string
  >;
}

// For each published field: the subscription as a member's client sends it, and how an
// event is made to happen. Ben is a member of everything announced; Cleo is of another team.
const FIELDS: Array<{
  field: string;
  query: string;
  variables: (w: World, who: 'ben' | 'cleo') => Record<string, unknown>;
  inject: (w: World) => Record<string, unknown>;
}> = [
  {
    field: 'subTask',
    query: `subscription SubTask($team: ID!) { subTask(team: $team) { id } }`,
    variables: (w, who) => ({ team: who === 'ben' ? w.ids.demoTeam : w.ids.otherTeam }),
    inject: (w) => ({ field: 'subTask', id: w.ids.task }),
  },
  {
    field: 'subProject',
    query: `subscription SubProject { subProject { id } }`,
    variables: () => ({}),
    inject: (w) => ({ field: 'subProject', id: w.ids.launch }),
  },
  {
    field: 'subTeam',
    query: `subscription SubTeam($user: ID!) { subTeam(user: $user) { id } }`,
    variables: (w, who) => ({ user: w.ids[who] }),
    inject: (w) => ({ field: 'subTeam', id: w.ids.demoTeam }),
  },
  {
    field: 'subUser',
    query: `subscription SubUser($team: ID!) { subUser(team: $team) { id } }`,
    variables: (w, who) => ({ team: who === 'ben' ? w.ids.demoTeam : w.ids.otherTeam }),
    inject: (w) => ({ field: 'subUser', id: w.ids.ada }),
  },
  {
    field: 'subPrivat',
    query: `subscription SubPrivat { subPrivat { id } }`,
    variables: () => ({}),
    inject: (w) => ({ field: 'subPrivat', id: w.ids.thread }),
  },
  {
    field: 'subMessage',
    query: `subscription SubMessage { subMessage { id } }`,
    variables: () => ({}),
    inject: (w) => ({ field: 'subMessage', from: ADA, project: w.ids.launch, body: 'hello' }),
  },
  {
    field: 'subNotification',
    query: `subscription SubNotification { subNotification { id } }`,
    variables: () => ({}),
    inject: () => ({
      field: 'subNotification',
      from: ADA,
      to: BEN,
      description: 'Ada mentioned you',
    }),
  },
];

describe('published subscriptions', () => {
  let server: DevServer;
  let ada: Session, ada2: Session, ben: Session, cleo: Session;
  const world: World = { ids: {} as World['ids'] };
  const clients: Client[] = [];
  const listen = async (s: Session, query: string, variables: Record<string, unknown> = {}) => {
    const l = await listenTo(s, query, variables);
    clients.push(l.client);
    return l;
  };

  before(async () => {
    server = await start();
    [ada, ada2, ben, cleo] = await Promise.all([
      signedIn(server, ADA),
      signedIn(server, ADA),
      signedIn(server, BEN),
      signedIn(server, CLEO),
    ]);
    const ids = world.ids;
    ids.ada = (await ada.gql(GET_ME)).data!.getUser.id;
    ids.ben = (await ben.gql(GET_ME)).data!.getUser.id;
    ids.cleo = (await cleo.gql(GET_ME)).data!.getUser.id;
    ids.demoTeam = (await ada.gql(GET_TEAM)).data!.getTeam.id;
    ids.otherTeam = (await cleo.gql(GET_TEAM)).data!.getTeam.id;
    ids.launch = (await sharedSpace(ada)).id;
    ids.adaPersonal = (await ada.gql(GET_PROJECTS)).data!.getProjects.find(
      (p: { isPersonal: boolean }) => p.isPersonal,
    ).id;
    ids.thread = (await ada.gql(GET_PRIVATS)).data!.getPrivats[0].id;
    ids.task = (
      await ada.gql(GET_TASKS, { project: ids.launch, first: 1 })
    ).data!.getTasksNew[0].id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  for (const f of FIELDS) {
    test(`${f.field}: a member receives the injected event, a user of another team nothing`, async () => {
      const forBen = await listen(ben, f.query, f.variables(world, 'ben'));
      const forCleo = await listen(cleo, f.query, f.variables(world, 'cleo'));
      const injected = await control(server, '/__test/inject-event', f.inject(world));
      assert.equal(injected.status, 200, JSON.stringify(injected.body));
      await until(() => forBen.events.length > 0);
      await new Promise((r) => setTimeout(r, 150));
      assert.deepEqual([forBen.errors, forCleo.errors], [[], []]);
      assert.equal(forBen.events.length, 1);
      assert.deepEqual(forCleo.events, []);
    });
  }

  test("a message in a space reaches the sender's other session and the members, not the sending session", async () => {
    const [sending, otherOfAda, forBen, forCleo] = await Promise.all([
      listen(ada, FIELDS[5]!.query),
      listen(ada2, FIELDS[5]!.query),
      listen(ben, FIELDS[5]!.query),
      listen(cleo, FIELDS[5]!.query),
    ]);
    const sent = await ada.gql(SET_MESSAGE, { body: 'from the laptop', project: world.ids.launch });
    assert.deepEqual(sent.errors, []);
    await until(() => otherOfAda.events.length > 0 && forBen.events.length > 0);
    await new Promise((r) => setTimeout(r, 150));
    const id = sent.data!.setMessage.id;
    assert.deepEqual(
      [sending, otherOfAda, forBen, forCleo].map((l) => l.events.map((e: { id: string }) => e.id)),
      [[], [id], [id], []],
    );
  });

  test("a task edit reaches the editor's other session", async () => {
    const other = await listen(ada2, FIELDS[0]!.query, { team: world.ids.demoTeam });
    await ada.gql(EDI_TASK, { id: world.ids.task, name: 'Edited on the laptop' });
    await until(() => other.events.length > 0);
    assert.deepEqual(
      other.events.map((e: { id: string }) => e.id),
      [world.ids.task],
    );
  });

  test("a message in one's personal space and a notification for someone else reach no one else", async () => {
    const forBen = await listen(ben, FIELDS[5]!.query);
    const notesForAda = await listen(ada2, FIELDS[6]!.query);
    await ada.gql(SET_MESSAGE, { body: 'note to self', project: world.ids.adaPersonal });
    await control(server, '/__test/inject-event', {
      field: 'subNotification',
      from: ADA,
      to: BEN,
      description: 'for Ben only',
    });
    await new Promise((r) => setTimeout(r, 250));
    assert.deepEqual([forBen.events, notesForAda.events], [[], []]);
  });

  test('a message raises the unread count of the other members only, and LastViewed clears it', async () => {
    const before = async (s: Session) =>
      (await s.gql(GET_PRIVATS)).data!.getPrivats[0].unread as number;
    const [adaBefore, benBefore] = [await before(ada), await before(ben)];
    await ada.gql(SET_MESSAGE, { body: 'one', privat: world.ids.thread });
    await ada.gql(SET_MESSAGE, { body: 'two', privat: world.ids.thread });
    assert.deepEqual([await before(ada), await before(ben)], [adaBefore, benBefore + 2]);
    await ben.gql(`mutation LastViewed($privat: ID) { lastViewed(privat: $privat) }`, {
      privat: world.ids.thread,
    });
    assert.equal(await before(ben), 0);
    const cleoSends = await cleo.gql(SET_MESSAGE, { body: 'let me in', privat: world.ids.thread });
    assert.deepEqual(
      cleoSends.errors.map((e) => e.message),
      ['Wrong Privat'],
    );
  });

  test("a switch of the current team reaches the user's other sessions; a change to a team that is not current does not", async () => {
    const second = (
      await ben.gql(`mutation SetTeam($name: String) { setTeam(name: $name) { id } }`, {
        name: "Ben's side team",
      })
    ).data!.setTeam.id;
    const ben2 = await signedIn(server, BEN);
    const onOther = await listen(ben2, FIELDS[2]!.query, { user: world.ids.ben });
    // A rename of a team Ben is in but not working in must not pull his pages over to it.
    await ben.gql(
      `mutation UpdateTeam($team: ID!, $name: String) { updateTeam(team: $team, name: $name) { id } }`,
      { team: second, name: 'Renamed' },
    );
    await new Promise((r) => setTimeout(r, 200));
    assert.deepEqual(onOther.events, []);
    await ben.gql(
      `mutation UpdateTeam($team: ID!, $user: ID) { updateTeam(team: $team, user: $user) { id } }`,
      { team: second, user: world.ids.ben },
    );
    await until(() => onOther.events.length > 0);
    assert.deepEqual(
      onOther.events.map((e: { id: string }) => e.id),
      [second],
    );
    await ben.gql(
      `mutation UpdateTeam($team: ID!, $user: ID) { updateTeam(team: $team, user: $user) { id } }`,
      { team: world.ids.demoTeam, user: world.ids.ben },
    );
  });

  test("reading a chat clears its count on the reader's other sessions and tells no one else", async () => {
    const otherOfBen = await listen(await signedIn(server, BEN), FIELDS[4]!.query);
    const forAda = await listen(ada, FIELDS[4]!.query);
    await ada.gql(SET_MESSAGE, { body: 'ping', privat: world.ids.thread });
    await ben.gql(`mutation LastViewed($privat: ID) { lastViewed(privat: $privat) }`, {
      privat: world.ids.thread,
    });
    await until(() => otherOfBen.events.length > 0);
    await new Promise((r) => setTimeout(r, 150));
    assert.deepEqual(otherOfBen.events, [{ id: world.ids.thread }]);
    assert.deepEqual(forAda.events, []);
  });

  test('the tasks of a deleted column are announced in the column they move to', async () => {
    const space = (
      await ada.gql(
        `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`,
        { name: 'Columns', users: [world.ids.ben] },
      )
    ).data!.setProject.id;
    const states = (
      await ada.gql(`query S($project: ID) { getStatesProject(project: $project) { id } }`, {
        project: space,
      })
    ).data!.getStatesProject;
    const task = (
      await ada.gql(
        `mutation SetTask($name: String!, $project: ID, $stateProject: ID) { setTask(name: $name, project: $project, stateProject: $stateProject) { id } }`,
        { name: 'in the middle', project: space, stateProject: states[1].id },
      )
    ).data!.setTask.id;
    const forBen = await listen(
      ben,
      `subscription SubTask($team: ID!) { subTask(team: $team) { id stateProject { id } } }`,
      { team: world.ids.demoTeam },
    );
    await ada.gql(`mutation DeleteState($state: ID!) { deleteState(state: $state) { id } }`, {
      state: states[1].id,
    });
    await until(() => forBen.events.length > 0);
    assert.deepEqual(forBen.events, [{ id: task, stateProject: { id: states[0].id } }]);
  });

  test('the quiet subscriptions are accepted and carry nothing', async () => {
    const file = await listen(
      ben,
      `subscription SubFile($team: ID!) { subFile(team: $team) { id } }`,
      { team: world.ids.demoTeam },
    );
    const event = await listen(ben, `subscription SubEvent { subEvent { id } }`);
    const foreign = await listen(
      cleo,
      `subscription SubDoc($team: ID!) { subDoc(team: $team) { id } }`,
      { team: world.ids.demoTeam },
    );
    await control(server, '/__test/inject-event', FIELDS[0]!.inject(world));
    await until(() => foreign.errors.length > 0);
    assert.deepEqual([file.events, file.errors, event.events, event.errors], [[], [], [], []]);
    assert.match(JSON.stringify(foreign.errors), /Wrong Team/);
  });

  for (const [name, body, status] of [
    ['an unknown field', { field: 'subWall' }, 400],
    ['an unknown task', { field: 'subTask', id: 'nope' }, 404],
    [
      'a message from someone outside the chat',
      { field: 'subMessage', from: CLEO, project: 'launch' },
      404,
    ],
    [
      'a message naming two chats',
      { field: 'subMessage', from: ADA, project: 'a', task: 'b' },
      400,
    ],
    [
      'a notification between two teams',
      { field: 'subNotification', from: CLEO, to: BEN, description: 'x' },
      404,
    ],
  ] as const) {
    test(`the inject control refuses ${name}`, async () => {
      const patched = JSON.parse(
        JSON.stringify(body).replace('"launch"', JSON.stringify(world.ids.launch)),
      );
      assert.equal((await control(server, '/__test/inject-event', patched)).status, status);
    });
  }
  test('a member removed from the team hears of the team and of each space they left, once', async () => {
    // Last of this file: Ben stays out of the demo team afterwards.
    const teams = await listen(ben, FIELDS[2]!.query, { user: world.ids.ben });
    const spaces = await listen(ben, FIELDS[1]!.query);
    const r = await ada.gql(
      `mutation RemoveUserTeam($user: ID!, $team: ID!) { removeUserTeam(user: $user, team: $team) { id } }`,
      { user: world.ids.ben, team: world.ids.demoTeam },
    );
    assert.deepEqual(r.errors, []);
    await until(() => teams.events.length > 0 && spaces.events.length > 0);
    await new Promise((r2) => setTimeout(r2, 150));
    assert.deepEqual(teams.events, [{ id: world.ids.demoTeam }]);
    assert.ok(spaces.events.some((e: { id: string }) => e.id === world.ids.launch));
    // Nothing of the team reaches Ben any more.
    await control(server, '/__test/inject-event', { field: 'subProject', id: world.ids.launch });
    await new Promise((r2) => setTimeout(r2, 150));
    assert.equal(spaces.events.filter((e: { id: string }) => e.id === world.ids.launch).length, 1);
  });
});
