import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  CLEO,
  control,
  GET_PROJECTS,
  messages,
  type Session,
  signedIn,
  start,
} from './helpers.js';

const GET_USER = `query GetUser { getUser { id } }`;
const GET_TEAM = `query GetTeam { getTeam { id users { id } invited { id email } } }`;
const GET_USERS = `query GetUsers($project: ID) { getUsers(project: $project) { id email isAuth } }`;
const ADD = `mutation AddUserTeam($email: String) { addUserTeam(email: $email) { id invited { id email } } }`;
const REMOVE = `mutation RemoveUserTeam($user: ID!, $team: ID!) { removeUserTeam(user: $user, team: $team) { id users { id } invited { id } } }`;
const EDI = `mutation EdiProject($id: ID!, $users: [ID], $newusers: [Employee]) {
  ediProject(id: $id, users: $users, newusers: $newusers) { id users { id email isAuth } }
}`;

type Mail = { to: string; subject: string; text: string; link?: string };

async function mailsTo(server: DevServer, email: string): Promise<Mail[]> {
  return (await control(server, `/__test/outbox?email=${encodeURIComponent(email)}`))
    .body as Mail[];
}

describe('team members', () => {
  let server: DevServer;
  let ada: Session;
  let ben: Session;
  let cleo: Session;
  let team: string;
  let adaId: string;
  let benId: string;
  let cleoId: string;

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    ben = await signedIn(server, BEN);
    cleo = await signedIn(server, CLEO);
    team = (await ada.gql(GET_TEAM)).data!.getTeam.id;
    adaId = (await ada.gql(GET_USER)).data!.getUser.id;
    benId = (await ben.gql(GET_USER)).data!.getUser.id;
    cleoId = (await cleo.gql(GET_USER)).data!.getUser.id;
  });
  after(() => server.close());

  test('an added address becomes an invited person of my team and gets a mail', async () => {
    const email = 'guest-one@members.halvenrod.test';
    const answer = (await ben.gql(ADD, { email: ` ${email.toUpperCase()} ` })).data!.addUserTeam;
    assert.equal(answer.id, team);
    assert.ok(answer.invited.some((u: { email: string }) => u.email === email));
    assert.equal((await mailsTo(server, email)).length, 1);
    // Another team's member never sees the address.
    const theirs = (await cleo.gql(GET_USERS)).data!.getUsers as { email: string }[];
    assert.ok(!theirs.some((u) => u.email === email));
  });

  test('an address that is not one is refused and nothing is mailed', async () => {
    assert.deepEqual(messages(await ben.gql(ADD, { email: 'not an address' })), ['Invalid email']);
    assert.deepEqual(await mailsTo(server, 'not an address'), []);
  });

  test('removals are refused for oneself, for non-owners, for people outside the team and for another team', async () => {
    for (const [who, vars, message] of [
      [ada, { user: adaId, team }, 'You cannot remove yourself.'],
      [ben, { user: benId, team }, 'You cannot remove yourself.'],
      [ben, { user: adaId, team }, 'Only the workspace owner can remove members'],
      [ada, { user: cleoId, team }, 'Not a member of this workspace'],
      [ada, { user: 'no-such-person', team }, 'Not a member of this workspace'],
      [cleo, { user: benId, team }, 'Wrong Team'],
    ] as const) {
      assert.deepEqual(messages(await who.gql(REMOVE, vars)), [message], JSON.stringify(vars));
    }
    const after = (await ada.gql(GET_TEAM)).data!.getTeam;
    const ids = after.users.map((u: { id: string }) => u.id);
    assert.ok(ids.includes(adaId) && ids.includes(benId));
  });

  test('the owner removes an invited address from the team and from its spaces', async () => {
    const email = 'guest-two@members.halvenrod.test';
    const launch = (
      (await ada.gql(GET_PROJECTS)).data!.getProjects as { id: string; name: string }[]
    ).find((p) => p.name === 'Launch')!.id;
    const invited = (await ada.gql(EDI, { id: launch, newusers: [{ email }] })).data!.ediProject
      .users as { id: string; email: string }[];
    const guest = invited.find((u) => u.email === email)!.id;
    const answer = (await ada.gql(REMOVE, { user: guest, team })).data!.removeUserTeam;
    assert.ok(!answer.invited.some((u: { id: string }) => u.id === guest));
    const members = (await ada.gql(GET_USERS, { project: launch })).data!.getUsers as {
      id: string;
    }[];
    assert.ok(!members.some((u) => u.id === guest));
  });
});

describe('inviting addresses to a space', () => {
  let server: DevServer;
  let ada: Session;
  let cleo: Session;
  let adaId: string;
  let benId: string;
  let launch: string;

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    cleo = await signedIn(server, CLEO);
    adaId = (await ada.gql(GET_USER)).data!.getUser.id;
    benId = (await (await signedIn(server, BEN)).gql(GET_USER)).data!.getUser.id;
    launch = (
      (await ada.gql(GET_PROJECTS)).data!.getProjects as { id: string; name: string }[]
    ).find((p) => p.name === 'Launch')!.id;
  });
  after(() => server.close());

  test('a new address becomes a pending member of the space and gets one mail with its link', async () => {
    const email = 'newcomer@invite.halvenrod.test';
    const users = (await ada.gql(EDI, { id: launch, users: [adaId, benId], newusers: [{ email }] }))
      .data!.ediProject.users as { id: string; email: string; isAuth: boolean }[];
    const pending = users.find((u) => u.email === email);
    assert.ok(pending && !pending.isAuth);
    const mails = await mailsTo(server, email);
    assert.equal(mails.length, 1);
    assert.match(mails[0]!.subject, /Launch/);
    assert.equal(mails[0]!.link, `/signup/invite/${launch}/${pending.id}`);
    // The team lists the address as invited.
    const team = (await ada.gql(GET_TEAM)).data!.getTeam;
    assert.ok(team.invited.some((u: { email: string }) => u.email === email));

    // Saving the members again with the pending one kept keeps it, and mails nobody twice.
    const again = (await ada.gql(EDI, { id: launch, users: [adaId, benId, pending.id] })).data!
      .ediProject.users as { id: string }[];
    assert.ok(again.some((u) => u.id === pending.id));
    assert.equal((await mailsTo(server, email)).length, 1);
  });

  test('an address already among the members is not mailed again', async () => {
    const email = 'twice@invite.halvenrod.test';
    await ada.gql(EDI, { id: launch, newusers: [{ email }] });
    await ada.gql(EDI, { id: launch, newusers: [{ email }] });
    assert.equal((await mailsTo(server, email)).length, 1);
  });

  test('someone outside the space invites nobody to it', async () => {
    const email = 'intruder-guest@invite.halvenrod.test';
    assert.deepEqual(messages(await cleo.gql(EDI, { id: launch, newusers: [{ email }] })), [
      'Wrong Project',
    ]);
    assert.deepEqual(await mailsTo(server, email), []);
  });
});
