import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, test } from 'node:test';
import { DEMO_PASSWORD } from '../src/seed.js';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  CLEO,
  listenTo,
  LOGIN,
  messages,
  type Session,
  sharedSpace,
  signedIn,
  start,
  until,
} from './helpers.js';

const GET_USER = `query GetUser { getUser { id email firstname role team { id } } }`;
const GET_USERS = `query GetUsers($project: ID, $task: ID, $auth: Boolean) {
  getUsers(project: $project, task: $task, auth: $auth) { id email firstname isAuth }
}`;
const EDI_USER = `mutation EdiUser($id: ID!, $firstname: String, $email: String, $password: String, $role: String, $currentPassword: String) {
  ediUser(id: $id, firstname: $firstname, email: $email, password: $password, role: $role, currentPassword: $currentPassword) { id email firstname role }
}`;
const SUB_USER = `subscription SubUser($team: ID!) { subUser(team: $team) { id firstname } }`;
const REMOVE = `mutation RemoveUserTeam($user: ID!, $team: ID!) { removeUserTeam(user: $user, team: $team) { id } }`;

const NEEDED = 'Enter your current password to change your email or password';
const WRONG = 'The current password is wrong';

async function me(s: Session): Promise<{ id: string; email: string; team: { id: string } }> {
  return (await s.gql(GET_USER)).data!.getUser;
}

// Each test edits accounts, so each gets a freshly seeded service.
describe('profile edits', () => {
  let server: DevServer;
  beforeEach(async () => {
    await server?.close();
    server = await start();
  });
  after(() => server.close());

  test("an edit of another user's profile is refused and changes nothing", async () => {
    const ben = await signedIn(server, BEN);
    const ada = await signedIn(server, ADA);
    const adaId = (await me(ada)).id;
    for (const vars of [
      { firstname: 'Hacked' },
      { email: 'ben2@demo.halvenrod.test', currentPassword: DEMO_PASSWORD },
      { password: 'taken-over-1', currentPassword: DEMO_PASSWORD },
    ]) {
      assert.deepEqual(messages(await ben.gql(EDI_USER, { id: adaId, ...vars })), ['Wrong User']);
    }
    const after = (await ada.gql(GET_USER)).data!.getUser;
    assert.equal(after.firstname, 'Ada');
    assert.equal(after.email, ADA);
    assert.equal(await loginStatus(server, ADA, DEMO_PASSWORD), 'ok');
  });

  const refusals: Array<[string, Record<string, unknown>, string]> = [
    ['an e-mail change without the current password', { email: 'new@x.test' }, NEEDED],
    [
      'an e-mail change with an empty current password',
      { email: 'new@x.test', currentPassword: '' },
      NEEDED,
    ],
    [
      'an e-mail change with a wrong current password',
      { email: 'new@x.test', currentPassword: 'nope-nope' },
      WRONG,
    ],
    ['a password change without the current password', { password: 'brand-new-pass' }, NEEDED],
    [
      'a password change with a wrong current password',
      { password: 'brand-new-pass', currentPassword: 'nope-nope' },
      WRONG,
    ],
    [
      'an e-mail already held by a teammate',
      { email: BEN.toUpperCase(), currentPassword: DEMO_PASSWORD },
      'This email is already in use',
    ],
    [
      'an address that is not one',
      { email: 'not-an-address', currentPassword: DEMO_PASSWORD },
      'Invalid email',
    ],
    [
      'a password that is too short',
      { password: 'short', currentPassword: DEMO_PASSWORD },
      'The password needs at least 8 characters',
    ],
  ];
  for (const [name, vars, error] of refusals) {
    test(`refuses ${name}, with the rest of the edit`, async () => {
      const ada = await signedIn(server, ADA);
      const { id } = await me(ada);
      assert.deepEqual(messages(await ada.gql(EDI_USER, { id, firstname: 'Changed', ...vars })), [
        error,
      ]);
      const after = (await ada.gql(GET_USER)).data!.getUser;
      assert.equal(after.firstname, 'Ada');
      assert.equal(after.email, ADA);
      assert.equal(await loginStatus(server, ADA, DEMO_PASSWORD), 'ok');
    });
  }

  test('an e-mail change with the current password is taken, and signs in from then on', async () => {
    const ada = await signedIn(server, ADA);
    const { id } = await me(ada);
    const r = await ada.gql(EDI_USER, {
      id,
      email: ' Ada.New@Demo.halvenrod.test ',
      currentPassword: DEMO_PASSWORD,
    });
    assert.deepEqual(messages(r), []);
    assert.equal(r.data!.ediUser.email, 'ada.new@demo.halvenrod.test');
    assert.equal(await loginStatus(server, ADA, DEMO_PASSWORD), 'No such user found');
    assert.equal(await loginStatus(server, 'ada.new@demo.halvenrod.test', DEMO_PASSWORD), 'ok');
  });

  test('resending the own address needs no password', async () => {
    const ada = await signedIn(server, ADA);
    const { id } = await me(ada);
    const r = await ada.gql(EDI_USER, { id, email: ADA, firstname: 'Ada M.' });
    assert.deepEqual(messages(r), []);
    assert.equal(r.data!.ediUser.firstname, 'Ada M.');
  });

  test('a password change with the current password signs the other devices out', async () => {
    const phone = await signedIn(server, ADA);
    const desk = await signedIn(server, ADA);
    const { id } = await me(desk);
    const r = await desk.gql(EDI_USER, {
      id,
      password: 'a-new-password',
      currentPassword: DEMO_PASSWORD,
    });
    assert.deepEqual(messages(r), []);
    assert.equal((await me(desk)).id, id, 'the device that changed it stays signed in');
    assert.equal((await phone.gql(GET_USER)).data, null);
    assert.equal(await loginStatus(server, ADA, DEMO_PASSWORD), 'Wrong email or password');
    assert.equal(await loginStatus(server, ADA, 'a-new-password'), 'ok');
  });

  test('a role is stored as a label and grants nothing', async () => {
    const ben = await signedIn(server, BEN);
    const ada = await signedIn(server, ADA);
    const { id: benId, team } = await me(ben);
    const adaId = (await me(ada)).id;
    const r = await ben.gql(EDI_USER, { id: benId, role: 'owner' });
    assert.equal(r.data!.ediUser.role, 'owner');
    assert.deepEqual(messages(await ben.gql(REMOVE, { user: adaId, team: team.id })), [
      'Only the workspace owner can remove members',
    ]);
  });
});

describe('the directory', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  test("lists the current team's people and never another team's", async () => {
    const ada = await signedIn(server, ADA);
    const cleo = await signedIn(server, CLEO);
    const demo = (await ada.gql(GET_USERS)).data!.getUsers.map((u: { email: string }) => u.email);
    assert.deepEqual(demo.sort(), [ADA, BEN].sort());
    const other = (await cleo.gql(GET_USERS)).data!.getUsers.map((u: { email: string }) => u.email);
    assert.deepEqual(other, [CLEO]);
    const space = await sharedSpace(ada);
    assert.deepEqual(messages(await cleo.gql(GET_USERS, { project: space.id })), ['Wrong Project']);
  });

  test("a profile change reaches the team's members and no one else", async () => {
    const ada = await signedIn(server, ADA);
    const ben = await signedIn(server, BEN);
    const cleo = await signedIn(server, CLEO);
    const { id, team } = await me(ada);
    const benHears = await listenTo(ben, SUB_USER, { team: team.id });
    const cleoHears = await listenTo(cleo, SUB_USER, { team: (await me(cleo)).team.id });
    const cleoProbes = await listenTo(cleo, SUB_USER, { team: team.id });
    try {
      await ada.gql(EDI_USER, { id, firstname: 'Ada L.' });
      await until(() => benHears.events.length > 0);
      assert.deepEqual(benHears.events, [{ id, firstname: 'Ada L.' }]);
      await new Promise((r) => setTimeout(r, 100));
      assert.deepEqual(cleoHears.events, []);
      assert.deepEqual(cleoProbes.events, []);
      assert.notEqual(cleoProbes.errors.length, 0, 'a foreign team is refused');
    } finally {
      for (const l of [benHears, cleoHears, cleoProbes]) await l.client.dispose();
    }
  });
});

// A sign-in attempt that keeps nothing: "ok" or the service's first error.
async function loginStatus(server: DevServer, email: string, password: string): Promise<string> {
  const res = await fetch(server.url, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ query: LOGIN, variables: { email, password } }),
  });
  const body = (await res.json()) as { errors?: Array<{ message: string }> };
  return body.errors?.[0]?.message ?? 'ok';
}

describe("a teammate's record", () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  const PRIVATE = `browserId promotion settings { id }`;

  test('keeps push tokens and settings with their owner, in lists and in events', async () => {
    const ada = await signedIn(server, ADA);
    const ben = await signedIn(server, BEN);
    const { id, team } = await me(ada);
    await ada.gql(`mutation SetIdbrowser($token: String) { setIdbrowser(token: $token) }`, {
      token: 'ada-push-token',
    });
    await ada.gql(
      `mutation SetSetting($name: String!, $active: Boolean!) { setSetting(name: $name, active: $active) { id } }`,
      { name: 'sounds', active: true },
    );
    const own = (await ada.gql(`query GetUser { getUser { ${PRIVATE} } }`)).data!.getUser;
    assert.equal(own.browserId, 'ada-push-token');
    assert.equal(own.settings.length, 1);

    const listed = (await ben.gql(`query GetUsers { getUsers { id ${PRIVATE} } }`)).data!.getUsers;
    assert.deepEqual(
      listed.find((u: { id: string }) => u.id === id),
      { id, browserId: null, promotion: null, settings: null },
    );

    const heard = await listenTo(
      ben,
      `subscription SubUser($team: ID!) { subUser(team: $team) { id firstname ${PRIVATE} } }`,
      { team: team.id },
    );
    try {
      await ada.gql(EDI_USER, { id, firstname: 'Ada' });
      await until(() => heard.events.length > 0);
      assert.deepEqual(heard.events, [
        { id, firstname: 'Ada', browserId: null, promotion: null, settings: null },
      ]);
    } finally {
      await heard.client.dispose();
    }
  });
});
