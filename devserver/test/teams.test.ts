import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import { BEN, CLEO, listenTo, messages, type Session, signedIn, start, until } from './helpers.js';

const TEAM = `id name url brainMention users { id }`;
const GET_TEAM = `query GetTeam { getTeam { ${TEAM} } }`;
const GET_TEAMS = `query GetTeams { getTeams { ${TEAM} } }`;
const SET_TEAM = `mutation SetTeam($name: String, $logo: String) { setTeam(name: $name, logo: $logo) { ${TEAM} } }`;
const UPDATE_TEAM = `mutation UpdateTeam($team: ID!, $name: String, $url: String, $user: ID, $brainMention: Boolean, $logo: String) {
  updateTeam(team: $team, name: $name, url: $url, user: $user, brainMention: $brainMention, logo: $logo) { ${TEAM} }
}`;
const LEAVE_TEAM = `mutation LeaveTeam($team: ID!) { leaveTeam(team: $team) { ${TEAM} } }`;
const SUB_TEAM = `subscription SubTeam($user: ID!) { subTeam(user: $user) { id name } }`;

type TeamRow = { id: string; name: string; url: string; users: { id: string }[] };

describe('teams', () => {
  let server: DevServer;
  let ben: Session;
  let cleo: Session;
  let demo: TeamRow;
  let benId: string;
  let cleoId: string;

  before(async () => {
    server = await start();
    ben = await signedIn(server, BEN);
    cleo = await signedIn(server, CLEO);
    demo = (await ben.gql(GET_TEAM)).data!.getTeam;
    benId = (await ben.gql(`query { getUser { id } }`)).data!.getUser.id;
    cleoId = (await cleo.gql(`query { getUser { id } }`)).data!.getUser.id;
  });
  after(() => server.close());

  test('a member of another team neither reads nor changes nor joins a team', async () => {
    const theirs = (await cleo.gql(GET_TEAMS)).data!.getTeams as TeamRow[];
    assert.ok(!theirs.some((t) => t.id === demo.id));
    const attempts = [
      [UPDATE_TEAM, { team: demo.id, name: 'Taken' }],
      [UPDATE_TEAM, { team: demo.id, brainMention: true }],
      [UPDATE_TEAM, { team: demo.id, user: cleoId }],
      [LEAVE_TEAM, { team: demo.id }],
    ] as const;
    for (const [query, variables] of attempts) {
      assert.deepEqual(messages(await cleo.gql(query, variables)), ['Wrong Team']);
    }
    const after = (await ben.gql(GET_TEAM)).data!.getTeam as TeamRow;
    assert.equal(after.name, demo.name);
    assert.ok(!after.users.some((u) => u.id === cleoId));
  });

  test('a switch names the signed-in user only', async () => {
    assert.deepEqual(messages(await ben.gql(UPDATE_TEAM, { team: demo.id, user: cleoId })), [
      'Wrong User',
    ]);
  });

  test('an address that is not a plain host label is refused and the old one kept', async () => {
    for (const url of ['evil.example/', 'My Team', 'a.b', '']) {
      assert.deepEqual(
        messages(await ben.gql(UPDATE_TEAM, { team: demo.id, url })),
        ['Invalid workspace address'],
        url,
      );
    }
    assert.equal((await ben.gql(GET_TEAM)).data!.getTeam.url, demo.url);
  });

  test('the last team cannot be left; a second one is left, and the other becomes current', async () => {
    assert.deepEqual(
      messages(await cleo.gql(LEAVE_TEAM, { team: (await cleo.gql(GET_TEAM)).data!.getTeam.id })),
      ['This is your last Team. You cannot leave your last team.'],
    );
    const created = (await cleo.gql(SET_TEAM, { name: '' })).data!.setTeam as TeamRow;
    assert.equal(created.name, '');
    assert.deepEqual(
      created.users.map((u) => u.id),
      [cleoId],
    );
    const switched = await cleo.gql(UPDATE_TEAM, { team: created.id, user: cleoId });
    assert.deepEqual(switched.errors, []);
    assert.equal((await cleo.gql(GET_TEAM)).data!.getTeam.id, created.id);
    const left = (await cleo.gql(LEAVE_TEAM, { team: created.id })).data!.leaveTeam as TeamRow;
    assert.ok(!left.users.some((u) => u.id === cleoId));
    const current = (await cleo.gql(GET_TEAM)).data!.getTeam as TeamRow;
    assert.notEqual(current.id, created.id);
    const listed = ((await cleo.gql(GET_TEAMS)).data!.getTeams as TeamRow[]).map((t) => t.id);
    assert.deepEqual(listed, [current.id]);
    assert.deepEqual(messages(await cleo.gql(UPDATE_TEAM, { team: created.id, name: 'back' })), [
      'Wrong Team',
    ]);
  });

  test("a change of a team reaches its members working in it, not another team's", async () => {
    const forBen = await listenTo(await signedIn(server, BEN), SUB_TEAM, { user: benId });
    const forCleo = await listenTo(cleo, SUB_TEAM, { user: cleoId });
    const ada = await signedIn(server, 'ada@demo.halvenrod.test');
    const renamed = await ada.gql(UPDATE_TEAM, { team: demo.id, name: 'Demo renamed' });
    assert.deepEqual(renamed.errors, []);
    await until(() => forBen.events.length > 0);
    await new Promise((r) => setTimeout(r, 150));
    assert.deepEqual(forBen.events, [{ id: demo.id, name: 'Demo renamed' }]);
    assert.deepEqual(forCleo.events, []);
    await forBen.client.dispose();
    await forCleo.client.dispose();
  });
});
