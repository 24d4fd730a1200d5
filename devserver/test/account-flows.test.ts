import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { oauthIdentity } from '../src/oauth.js';
import { MAX_SECRET_ATTEMPTS } from '../src/resolvers/signup.js';
import type { DevServer } from '../src/server.js';
import { ADA, BEN, control, LOGIN, messages, Session, signedIn, start } from './helpers.js';

const SIGN_UP = `mutation SetUserBasic($email: String, $password: String, $firstname: String, $lastname: String) {
  setUserBasic(email: $email, password: $password, firstname: $firstname, lastname: $lastname) { token user { id email } }
}`;
const CHECK = `query CheckEmailMutation($email: String!) { checkEmail(email: $email) }`;
const VERIFY_CODE = `query VerifyAccountCode($email: String!, $code: String!) { verifyAccountCode(email: $email, code: $code) { token user { id } } }`;
const VERIFY_LINK = `query VerifyAccount($email: String!, $token: String!) { verifyAccount(email: $email, token: $token) { token user { id } } }`;
const RESEND = `mutation ResendEmail($email: String!) { resendEmail(email: $email) }`;
const FORGOT = `mutation ForgotPassword($email: String!) { forgotPassword(email: $email) }`;
const UPDATE_PASSWORD = `mutation UpdatePassword($email: String!, $password: String!, $token: String!) { updatePassword(email: $email, password: $password, token: $token) { token } }`;
const ADD_USER_TEAM = `mutation AddUserTeam($email: String) { addUserTeam(email: $email) { id } }`;
const JOIN = `mutation JoinProject($project: ID!) { joinProject(project: $project) { id users { id } } }`;
const SET_PROJECT = `mutation SetProject($name: String!) { setProject(name: $name) { id } }`;
const GET_USER = `query GetUser { getUser { id email login logged } }`;

interface Mail {
  to: string;
  text: string;
  link?: string;
  code?: string;
}

async function lastMail(server: DevServer, email: string): Promise<Mail> {
  const r = await control(server, `/__test/last-mail?email=${encodeURIComponent(email)}`);
  assert.equal(r.status, 200, `no mail to ${email}`);
  return r.body as Mail;
}

function wrongCode(code: string): string {
  return code === '000000' ? '111111' : '000000';
}

function state(fields: Record<string, unknown>): string {
  return encodeURIComponent(
    Buffer.from(JSON.stringify({ authType: 'signin', ...fields }), 'utf8').toString('base64'),
  );
}

describe('account flows', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  test("the availability check answers the four texts and never an account's record", async () => {
    await new Session(server).gql(SIGN_UP, {
      email: 'pending@demo.halvenrod.test',
      password: 'long enough',
      firstname: 'P',
      lastname: 'Q',
    });
    await (
      await signedIn(server, ADA)
    ).gql(ADD_USER_TEAM, { email: 'invitee@demo.halvenrod.test' });
    for (const [email, answer] of [
      ['nobody@demo.halvenrod.test', 'No Registered'],
      ['invitee@demo.halvenrod.test', 'Pending Registration'],
      ['pending@demo.halvenrod.test', 'Pending Authentication'],
      [ADA, 'Registered'],
    ] as const) {
      assert.equal(
        (await new Session(server).gql(CHECK, { email })).data!.checkEmail,
        answer,
        email,
      );
    }
  });

  test('the last mail to an address carries its link and code; none answers 404', async () => {
    await new Session(server).gql(SIGN_UP, {
      email: 'links@demo.halvenrod.test',
      password: 'long enough',
      firstname: 'L',
      lastname: 'M',
    });
    const mail = await lastMail(server, 'LINKS@demo.halvenrod.test');
    assert.match(mail.code!, /^\d{6}$/);
    assert.match(
      mail.link!,
      /^\/signup\/verify\?email=links%40demo\.halvenrod\.test&token=[\w-]+$/,
    );
    assert.equal(
      (await control(server, '/__test/last-mail?email=nobody%40demo.halvenrod.test')).status,
      404,
    );
  });

  test('wrong codes are capped per address: after the cap even the right code is refused until a new mail', async () => {
    const email = 'capped@demo.halvenrod.test';
    await new Session(server).gql(SIGN_UP, {
      email,
      password: 'long enough',
      firstname: 'C',
      lastname: 'D',
    });
    const { code } = await lastMail(server, email);
    for (let i = 0; i < MAX_SECRET_ATTEMPTS; i++) {
      assert.deepEqual(
        messages(await new Session(server).gql(VERIFY_CODE, { email, code: wrongCode(code!) })),
        ['Invalid or expired link'],
      );
    }
    const refused = await new Session(server).gql(VERIFY_CODE, { email, code });
    assert.deepEqual(messages(refused), ['Too many attempts. Request a new email.']);
    assert.deepEqual(refused.setCookies, []);
    assert.equal((await new Session(server).gql(RESEND, { email })).data!.resendEmail, true);
    const fresh = await lastMail(server, email);
    assert.deepEqual(
      (await new Session(server).gql(VERIFY_CODE, { email, code: fresh.code })).errors,
      [],
    );
  });

  test('a verification link works once; then it is used, and an unknown address is no such user', async () => {
    const email = 'linked@demo.halvenrod.test';
    await new Session(server).gql(SIGN_UP, {
      email,
      password: 'long enough',
      firstname: 'K',
      lastname: 'J',
    });
    const token = new URLSearchParams((await lastMail(server, email)).link!.split('?')[1]).get(
      'token',
    )!;
    const s = new Session(server);
    assert.deepEqual((await s.gql(VERIFY_LINK, { email, token })).errors, []);
    assert.equal((await s.gql(GET_USER)).data!.getUser.email, email);
    assert.match(
      messages(await new Session(server).gql(VERIFY_LINK, { email, token }))[0]!,
      /Link used/,
    );
    assert.match(
      messages(
        await new Session(server).gql(VERIFY_LINK, { email: 'ghost@demo.halvenrod.test', token }),
      )[0]!,
      /No such user/,
    );
  });

  test("an invitation link joins members of the space's workspace only", async () => {
    const ada = await signedIn(server, ADA);
    const space = (await ada.gql(SET_PROJECT, { name: 'Invite only' })).data!.setProject
      .id as string;
    const ben = await signedIn(server, BEN);
    const joined = await ben.gql(JOIN, { project: space });
    assert.deepEqual(joined.errors, []);
    const benId = (await ben.gql(GET_USER)).data!.getUser.id;
    assert.ok(joined.data!.joinProject.users.some((u: { id: string }) => u.id === benId));
    const cleo = await signedIn(server, 'cleo@other.halvenrod.test');
    assert.deepEqual(messages(await cleo.gql(JOIN, { project: space })), ['Wrong Project']);
    assert.deepEqual(messages(await new Session(server).gql(JOIN, { project: space })), [
      'No access token',
    ]);
  });
});

describe('password reset links', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  test('a reset link is single-use, capped, and starts no session', async () => {
    await new Session(server).gql(FORGOT, { email: BEN });
    const token = new URLSearchParams((await lastMail(server, BEN)).link!.split('?')[1]).get(
      'token',
    )!;
    const anon = new Session(server);
    const r = await anon.gql(UPDATE_PASSWORD, { email: BEN, password: 'another secret', token });
    assert.deepEqual(r.errors, []);
    assert.equal(r.data!.updatePassword.token, null);
    assert.deepEqual(r.setCookies, []);
    assert.deepEqual(
      messages(await anon.gql(UPDATE_PASSWORD, { email: BEN, password: 'third secret', token })),
      ['Invalid or expired link'],
    );
    assert.deepEqual(
      (await new Session(server).gql(LOGIN, { email: BEN, password: 'another secret' })).errors,
      [],
    );

    await new Session(server).gql(FORGOT, { email: BEN });
    const next = new URLSearchParams((await lastMail(server, BEN)).link!.split('?')[1]).get(
      'token',
    )!;
    for (let i = 0; i < MAX_SECRET_ATTEMPTS; i++)
      await anon.gql(UPDATE_PASSWORD, { email: BEN, password: 'guessing pw', token: 'guess' });
    assert.deepEqual(
      messages(
        await anon.gql(UPDATE_PASSWORD, { email: BEN, password: 'guessing pw', token: next }),
      ),
      ['Too many attempts. Request a new email.'],
    );
  });
});

describe('social sign-in stand-in', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  async function startOAuth(provider: string, fields: Record<string, unknown>): Promise<Response> {
    return fetch(new URL(`/api/oauth/${provider}/start?state=${state(fields)}`, server.url), {
      redirect: 'manual',
    });
  }

  test("it signs the provider's identity in and sends the browser back with the query kept", async () => {
    const back = `${server.url}redirect`;
    const res = await startOAuth('google', {
      redirectUri: back,
      platform: 'desktop',
      queryParams: { ref: 'naïve ✓' },
      project: 'ünïcode',
    });
    assert.equal(res.status, 302);
    const location = new URL(res.headers.get('location')!);
    assert.equal(`${location.origin}${location.pathname}`, back);
    assert.equal(location.searchParams.get('ref'), 'naïve ✓');
    assert.equal(location.searchParams.get('token'), null);
    const cookies = res.headers.getSetCookie();
    const access = cookies
      .find((c) => c.startsWith('ws-access-token='))!
      .split(';')[0]!
      .split('=')[1]!;
    assert.ok(cookies.some((c) => c.startsWith('user=')));
    const s = new Session(server);
    s.jar.set('ws-access-token', access);
    const me = (await s.gql(GET_USER)).data!.getUser;
    assert.deepEqual([me.email, me.login, me.logged], [oauthIdentity('google'), 'google', false]);
  });

  test('a phone gets the token and the address in the redirect', async () => {
    const res = await startOAuth('apple', {
      redirectUri: 'http://localhost:5173/redirect',
      platform: 'ios',
      queryParams: {},
    });
    const location = new URL(res.headers.get('location')!);
    assert.equal(location.searchParams.get('email'), oauthIdentity('apple'));
    assert.ok(location.searchParams.get('token'));
  });

  for (const [name, redirectUri] of [
    ['another site', 'https://evil.example/redirect'],
    ['another page', `${'http://localhost:5173'}/dashboard`],
    ['a script address', 'javascript:alert(1)//redirect'],
    ['no address', undefined],
  ] as const) {
    test(`it refuses ${name} as the way back and sets no cookie`, async () => {
      const res = await startOAuth('google', { redirectUri, platform: 'desktop' });
      assert.equal(res.status, 400);
      assert.deepEqual(res.headers.getSetCookie(), []);
    });
  }

  test('an undecodable state is refused', async () => {
    const res = await fetch(new URL('/api/oauth/google/start?state=%%%', server.url), {
      redirect: 'manual',
    });
    assert.equal(res.status, 400);
  });
});
