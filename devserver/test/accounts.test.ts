import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import { ADA, BEN, CLEO, control, LOGIN, messages, Session, signedIn, start } from './helpers.js';

const SIGN_UP = `mutation SetUserBasic($email: String, $password: String, $firstname: String, $lastname: String) {
  setUserBasic(email: $email, password: $password, firstname: $firstname, lastname: $lastname) { token user { id firstname lastname email } }
}`;
const VERIFY_CODE = `query VerifyAccountCode($email: String!, $code: String!) { verifyAccountCode(email: $email, code: $code) { token user { id } } }`;
const FORGOT = `mutation ForgotPassword($email: String!) { forgotPassword(email: $email) }`;
const UPDATE_PASSWORD = `mutation UpdatePassword($email: String!, $password: String!, $token: String!) { updatePassword(email: $email, password: $password, token: $token) { token user { id } } }`;
const GET_USER = `query GetUser { getUser { id email } }`;
const ADD_USER_TEAM = `mutation AddUserTeam($email: String) { addUserTeam(email: $email) { id } }`;
const EDI_USER_BASIC = `mutation EdiUserBasic($id: ID!, $firstname: String!, $lastname: String!, $email: String!, $password: String!) {
  ediUserBasic(id: $id, firstname: $firstname, lastname: $lastname, email: $email, password: $password) { token user { id } }
}`;

async function outbox(
  server: DevServer,
  to: string,
): Promise<Array<{ subject: string; text: string }>> {
  return (
    (await control(server, '/__test/outbox')).body as Array<{
      to: string;
      subject: string;
      text: string;
    }>
  ).filter((m) => m.to === to);
}

describe('accounts', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  test('sign-up mails a code and starts no session; the code verifies the address once and signs in', async () => {
    const s = new Session(server);
    const r = await s.gql(SIGN_UP, {
      email: 'new@demo.halvenrod.test',
      password: 'long enough',
      firstname: 'Nia',
      lastname: 'Berg',
    });
    assert.deepEqual(r.errors, []);
    assert.equal(r.data!.setUserBasic.token, null);
    assert.deepEqual(r.setCookies, []);
    assert.deepEqual(messages(await s.gql(GET_USER)), ['No access token']);
    const [mail] = await outbox(server, 'new@demo.halvenrod.test');
    const code = /code=(\d+)/.exec(mail!.text)![1]!;
    assert.deepEqual(
      messages(
        await s.gql(VERIFY_CODE, {
          email: 'new@demo.halvenrod.test',
          code: code === '000000' ? '111111' : '000000',
        }),
      ),
      ['Invalid or expired link'],
    );
    assert.deepEqual(
      (await s.gql(VERIFY_CODE, { email: 'new@demo.halvenrod.test', code })).errors,
      [],
    );
    assert.equal((await s.gql(GET_USER)).data!.getUser.email, 'new@demo.halvenrod.test');
    assert.match(
      messages(await s.gql(VERIFY_CODE, { email: 'new@demo.halvenrod.test', code }))[0]!,
      /Link used/,
    );
    const signIn = await new Session(server).gql(LOGIN, {
      email: 'new@demo.halvenrod.test',
      password: 'long enough',
    });
    assert.deepEqual(signIn.errors, []);
  });

  for (const [name, variables, error] of [
    [
      'an address that has an account',
      { email: ADA, password: 'long enough' },
      'Email already in use',
    ],
    [
      'a short password',
      { email: 'short@demo.halvenrod.test', password: 'short' },
      'The password needs at least 8 characters',
    ],
    ['no address', { password: 'long enough' }, 'Invalid email'],
  ] as const) {
    test(`sign-up refuses ${name}`, async () => {
      const r = await new Session(server).gql(SIGN_UP, variables);
      assert.deepEqual(messages(r), [error]);
      assert.deepEqual(r.setCookies, []);
    });
  }

  test('an invited address is completed by its id and address, an account never', async () => {
    const ada = await signedIn(server, ADA);
    await ada.gql(ADD_USER_TEAM, { email: 'guest@demo.halvenrod.test' });
    const invitedId = /invited=(\w+)/.exec(
      (await outbox(server, 'guest@demo.halvenrod.test'))[0]!.text,
    )![1]!;
    const cleoId = (await (await signedIn(server, CLEO)).gql(GET_USER)).data!.getUser.id;
    const anon = new Session(server);
    const fields = { firstname: 'G', lastname: 'H', password: 'long enough' };
    assert.deepEqual(
      messages(await anon.gql(EDI_USER_BASIC, { id: cleoId, email: CLEO, ...fields })),
      ['Wrong User'],
    );
    assert.deepEqual(
      messages(
        await anon.gql(EDI_USER_BASIC, {
          id: invitedId,
          email: 'other@demo.halvenrod.test',
          ...fields,
        }),
      ),
      ['Wrong User'],
    );
    assert.deepEqual(
      (
        await anon.gql(EDI_USER_BASIC, {
          id: invitedId,
          email: 'guest@demo.halvenrod.test',
          ...fields,
        })
      ).errors,
      [],
    );
    const team = await anon.gql(`query GetTeam { getTeam { name users { id } } }`);
    assert.equal(team.data!.getTeam.name, 'Demo Team');
    assert.ok(team.data!.getTeam.users.some((u: { id: string }) => u.id === invitedId));
  });

  test('GetUserBasic answers for invited addresses only', async () => {
    const adaId = (await (await signedIn(server, ADA)).gql(GET_USER)).data!.getUser.id;
    assert.deepEqual(
      messages(
        await new Session(server).gql(
          `query GetUserBasic($id: ID!) { getUserBasic(id: $id) { id email } }`,
          { id: adaId },
        ),
      ),
      ['Wrong User'],
    );
  });

  test('EdiUser changes only the signed-in user', async () => {
    const ada = await signedIn(server, ADA);
    const cleoId = (await (await signedIn(server, CLEO)).gql(GET_USER)).data!.getUser.id;
    const EDI = `mutation EdiUser($id: ID!, $firstname: String) { ediUser(id: $id, firstname: $firstname) { id firstname } }`;
    assert.deepEqual(messages(await ada.gql(EDI, { id: cleoId, firstname: 'Hacked' })), [
      'Wrong User',
    ]);
    const adaId = (await ada.gql(GET_USER)).data!.getUser.id;
    assert.equal(
      (await ada.gql(EDI, { id: adaId, firstname: 'Ada M.' })).data!.ediUser.firstname,
      'Ada M.',
    );
  });

  test("only the workspace's owner removes other members", async () => {
    const ben = await signedIn(server, BEN);
    const ada = await signedIn(server, ADA);
    const team = (await ben.gql(`query GetTeam { getTeam { id } }`)).data!.getTeam.id;
    const adaId = (await ada.gql(GET_USER)).data!.getUser.id;
    const REMOVE = `mutation RemoveUserTeam($user: ID!, $team: ID!) { removeUserTeam(user: $user, team: $team) { id } }`;
    assert.deepEqual(messages(await ben.gql(REMOVE, { user: adaId, team })), [
      'Only the workspace owner can remove members',
    ]);
    assert.equal((await ada.gql(GET_USER)).data!.getUser.id, adaId);
  });
});

describe('password reset', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  test('a password reset needs the mailed token and ends the other sessions', async () => {
    const old = await signedIn(server, BEN);
    const anon = new Session(server);
    assert.equal((await anon.gql(FORGOT, { email: BEN })).data!.forgotPassword, true);
    assert.equal(
      (await anon.gql(FORGOT, { email: 'nobody@demo.halvenrod.test' })).data!.forgotPassword,
      true,
    );
    assert.deepEqual(await outbox(server, 'nobody@demo.halvenrod.test'), []);
    const token = /token=(\S+)/.exec((await outbox(server, BEN)).at(-1)!.text)![1]!;
    assert.deepEqual(
      messages(
        await anon.gql(UPDATE_PASSWORD, { email: BEN, password: 'a new secret', token: 'guess' }),
      ),
      ['Invalid or expired link'],
    );
    assert.deepEqual(
      messages(await anon.gql(UPDATE_PASSWORD, { email: ADA, password: 'a new secret', token })),
      ['Invalid or expired link'],
    );
    assert.deepEqual(
      (await anon.gql(UPDATE_PASSWORD, { email: BEN, password: 'a new secret', token })).errors,
      [],
    );
    assert.deepEqual(messages(await old.gql(GET_USER)), ['Token expired or invalid']);
    assert.deepEqual(
      messages(await new Session(server).gql(LOGIN, { email: BEN, password: 'halvenrod-demo' })),
      ['Wrong email or password'],
    );
    assert.deepEqual(
      (await new Session(server).gql(LOGIN, { email: BEN, password: 'a new secret' })).errors,
      [],
    );
  });
});
