import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import { ADA, BEN, CLEO, control, LOGIN, messages, Session, signedIn, start } from './helpers.js';

const GET_USER = `query GetUser { getUser { id email } }`;
const REFRESH = `mutation RefreshToken { refreshToken { token } }`;
const LOGOUT = `mutation Logout { logout }`;

describe('sign-in and tokens', () => {
  let server: DevServer;
  before(async () => (server = await start()));
  after(() => server.close());

  test('Login sets the user cookie and the access-token cookie', async () => {
    const s = new Session(server);
    const r = await s.gql(LOGIN, { email: ADA, password: 'halvenrod-demo' });
    assert.deepEqual(r.errors, []);
    assert.equal(r.data!.login.user.team.url, 'demo');
    assert.equal(s.token, r.data!.login.token);
    const user = JSON.parse(decodeURIComponent(s.jar.get('user')!));
    assert.equal(user.email, ADA);
    const me = await s.gql(GET_USER);
    assert.equal(me.data!.getUser.id, user.id);
  });

  for (const [name, email, password, error] of [
    ['wrong password', ADA, 'nope', 'Wrong email or password'],
    ['empty password', ADA, '', 'Wrong email or password'],
    ['no password', ADA, null, 'Wrong email or password'],
    ['unknown address', 'nobody@demo.halvenrod.test', 'halvenrod-demo', 'No such user found'],
  ] as const) {
    test(`Login refuses a ${name} and sets no cookie`, async () => {
      const s = new Session(server);
      const r = await s.gql(LOGIN, { email, password });
      assert.deepEqual(messages(r), [error]);
      assert.deepEqual(r.setCookies, []);
    });
  }

  for (const [name, query] of [
    ['GetUser', GET_USER],
    ['GetProjects', `query GetProjects { getProjects { id } }`],
    ['GetTeam', `query GetTeam { getTeam { id } }`],
    ['SetTask', `mutation SetTask { setTask(name: "x") { id } }`],
  ] as const) {
    test(`${name} without a token answers "No access token"`, async () => {
      const r = await new Session(server).gql(query);
      assert.deepEqual(messages(r), ['No access token']);
    });
  }

  test('the user cookie is never taken as identity', async () => {
    const ada = await signedIn(server, ADA);
    const cleo = await signedIn(server, CLEO);
    const forged = new Session(server);
    forged.jar.set('user', cleo.jar.get('user')!);
    assert.deepEqual(messages(await forged.gql(GET_USER)), ['No access token']);
    forged.jar.set('ws-access-token', ada.token!);
    const me = await forged.gql(GET_USER);
    assert.equal(me.data!.getUser.email, ADA);
  });

  test('an unknown token answers "Token expired or invalid"', async () => {
    const s = new Session(server);
    s.jar.set('ws-access-token', 'made-up');
    assert.deepEqual(messages(await s.gql(GET_USER)), ['Token expired or invalid']);
  });

  test('an expired token is refused until RefreshToken renews the cookies', async () => {
    const s = await signedIn(server, BEN);
    const old = s.token!;
    const expired = await control(server, '/__test/expire-token', { token: old });
    assert.equal(expired.body.expired, 1);
    assert.deepEqual(messages(await s.gql(GET_USER)), ['Token expired or invalid']);
    const r = await s.gql(REFRESH);
    assert.deepEqual(r.errors, []);
    assert.notEqual(s.token, old);
    assert.equal(r.data!.refreshToken.token, s.token);
    assert.equal((await s.gql(GET_USER)).data!.getUser.email, BEN);
    // The expired token stays expired.
    const stale = new Session(server);
    stale.jar.set('ws-access-token', old);
    assert.deepEqual(messages(await stale.gql(GET_USER)), ['Token expired or invalid']);
  });

  test('RefreshToken rotates: the used refresh token stops working, its successor works', async () => {
    const s = await signedIn(server, BEN);
    const firstRefresh = s.jar.get('ws-refresh-token')!;
    const firstAccess = s.token!;
    const r = await s.gql(REFRESH);
    assert.deepEqual(r.errors, []);
    const refreshCookie = r.setCookies.find((c) => c.startsWith('ws-refresh-token='))!;
    const accessCookie = r.setCookies.find((c) => c.startsWith('ws-access-token='))!;
    assert.match(refreshCookie, /; HttpOnly/);
    assert.doesNotMatch(accessCookie, /HttpOnly/);
    assert.notEqual(s.jar.get('ws-refresh-token'), firstRefresh);
    assert.notEqual(s.token, firstAccess);
    // A copy of the used token, sent after its owner refreshed, is refused.
    const stale = new Session(server);
    stale.jar.set('ws-refresh-token', firstRefresh);
    assert.deepEqual(messages(await stale.gql(REFRESH)), ['Invalid refresh token']);
    // The owner's session goes on with the successor.
    assert.deepEqual((await s.gql(REFRESH)).errors, []);
    assert.equal((await s.gql(GET_USER)).data!.getUser.email, BEN);
  });

  test('two refreshes with the same token at once: one succeeds, the other is refused', async () => {
    const s = await signedIn(server, BEN);
    await control(server, '/__test/expire-token', { token: s.token });
    const [a, b] = await Promise.all([s.gql(REFRESH), s.gql(REFRESH)]);
    assert.deepEqual([...messages(a), ...messages(b)], ['Invalid refresh token']);
  });

  test('an unknown refresh token answers "Invalid refresh token"', async () => {
    const s = new Session(server);
    s.jar.set('ws-refresh-token', 'made-up');
    assert.deepEqual(messages(await s.gql(REFRESH)), ['Invalid refresh token']);
  });

  test('RefreshToken without a sign-in answers "Invalid refresh token"', async () => {
    const r = await new Session(server).gql(REFRESH);
    assert.deepEqual(messages(r), ['Invalid refresh token']);
  });

  test('Logout clears the cookies and ends the session', async () => {
    const s = await signedIn(server, ADA);
    const token = s.token!;
    const refresh = s.jar.get('ws-refresh-token')!;
    const r = await s.gql(LOGOUT);
    assert.equal(r.data!.logout, true);
    for (const name of ['user', 'ws-access-token']) {
      assert.ok(
        r.setCookies.some((c) => c.startsWith(`${name}=;`) && /Max-Age=0/.test(c)),
        `${name} cleared`,
      );
    }
    const after = new Session(server);
    after.jar.set('ws-access-token', token);
    after.jar.set('ws-refresh-token', refresh);
    assert.deepEqual(messages(await after.gql(GET_USER)), ['Token expired or invalid']);
    assert.deepEqual(messages(await after.gql(REFRESH)), ['Invalid refresh token']);
  });
});

describe('token lifetime', () => {
  let server: DevServer;
  before(async () => (server = await start({ tokenTtlSeconds: 0.3 })));
  after(() => server.close());

  test('a token stops working when its lifetime is over', async () => {
    const s = await signedIn(server, ADA);
    assert.equal((await s.gql(GET_USER)).errors.length, 0);
    await new Promise((r) => setTimeout(r, 400));
    assert.deepEqual(messages(await s.gql(GET_USER)), ['Token expired or invalid']);
  });
});

describe('outside test mode', () => {
  let server: DevServer;
  before(async () => (server = await start({ testMode: false })));
  after(() => server.close());

  for (const [method, path] of [
    ['POST', '/__test/expire-token'],
    ['POST', '/__test/drop-sockets'],
    ['POST', '/__test/inject-event'],
    ['GET', '/__test/outbox'],
    ['POST', '/__test/refuse-sockets'],
    ['POST', '/__test/delay-operation'],
    ['GET', '/__test/received'],
  ] as const) {
    test(`${method} ${path} does not exist`, async () => {
      const res = await fetch(new URL(path, server.url), {
        method,
        ...(method === 'POST' ? { body: '{}' } : {}),
      });
      assert.equal(res.status, 404);
    });
  }
});
