import assert from 'node:assert/strict';
import { type ChildProcess, spawn } from 'node:child_process';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import type { Json } from './helpers.js';

const DIR = fileURLToPath(new URL('..', import.meta.url));
const NEWCOMER = 'newcomer@mail-log.halvenrod.test';

const SIGN_UP = `mutation SetUserBasic($email: String, $password: String, $firstname: String, $lastname: String) {
  setUserBasic(email: $email, password: $password, firstname: $firstname, lastname: $lastname) { token }
}`;
const VERIFY_CODE = `query VerifyAccountCode($email: String!, $code: String!) { verifyAccountCode(email: $email, code: $code) { token } }`;
const LOGIN = `mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token } }`;
const INVITE = `mutation EdiProject($id: ID!, $newusers: [Employee]) { ediProject(id: $id, newusers: $newusers) { id } }`;
const FORGOT = `mutation ForgotPassword($email: String!) { forgotPassword(email: $email) }`;

// A development-mode process (no test controls), as `make run` starts it, with everything
// it printed on standard output so far.
describe('mail in development mode', () => {
  let child: ChildProcess;
  let url = '';
  let out = '';

  before(async () => {
    child = spawn(
      process.execPath,
      [
        '--import',
        'tsx',
        'src/main.ts',
        '--http',
        '--host',
        '127.0.0.1',
        '--port',
        '0',
        '--no-web',
      ],
      {
        cwd: DIR,
        stdio: ['ignore', 'pipe', 'inherit'],
      },
    );
    child.stdout!.setEncoding('utf8');
    child.stdout!.on('data', (text: string) => (out += text));
    url = await new Promise<string>((resolve, reject) => {
      child.stdout!.on('data', () => {
        const m = /devserver listening on (\S+)/.exec(out);
        if (m) resolve(m[1]!);
      });
      child.on('exit', (code) => reject(new Error(`devserver exited with ${code}: ${out}`)));
    });
  });
  after(async () => {
    if (child.exitCode !== null) return;
    const exited = new Promise((resolve) => child.once('exit', resolve));
    child.kill('SIGTERM');
    await exited;
  });

  let cookie = '';
  async function gql(
    query: string,
    variables: Record<string, unknown>,
  ): Promise<{ data?: Json; errors?: Array<{ message: string }> }> {
    const res = await fetch(url, {
      method: 'POST',
      headers: { 'content-type': 'application/json', cookie },
      body: JSON.stringify({ query, variables }),
    });
    const set = res.headers.getSetCookie().map((line) => line.split(';')[0]);
    if (set.length) cookie = set.join('; ');
    return (await res.json()) as { data?: Json; errors?: Array<{ message: string }> };
  }

  // The line printed for a mail with this subject, once it has arrived.
  async function printed(subject: string, to = NEWCOMER): Promise<string> {
    const end = Date.now() + 10_000;
    for (;;) {
      const line = out.split('\n').find((l) => l.startsWith(`mail to ${to}: "${subject}"`));
      if (line) return line;
      if (Date.now() > end) throw new Error(`no mail line for "${subject}" in: ${out}`);
      await new Promise((r) => setTimeout(r, 20));
    }
  }

  test('a sign-up prints the recipient, the subject and a code that verifies the address', async () => {
    const signedUp = await gql(SIGN_UP, {
      email: NEWCOMER,
      password: 'long enough secret',
      firstname: 'New',
      lastname: 'Comer',
    });
    assert.deepEqual(signedUp.errors, undefined);
    const line = await printed('Verify your Halvenrod address');
    const m = /^mail to (\S+): "Verify your Halvenrod address" code (\d{6}) link (\S+)$/.exec(line);
    assert.ok(m, line);
    assert.equal(m[1], NEWCOMER);
    const link = new URL(m[3]!);
    assert.equal(link.origin + '/', url);
    assert.equal(link.pathname, '/signup/verify');
    assert.equal(link.searchParams.get('email'), NEWCOMER);
    const verified = await gql(VERIFY_CODE, { email: NEWCOMER, code: m[2] });
    assert.deepEqual(verified.errors, undefined);
    assert.ok(verified.data.verifyAccountCode.token);
  });

  test('a password reset prints the full address of its page', async () => {
    await gql(FORGOT, { email: NEWCOMER });
    const line = await printed('Reset your Halvenrod password');
    const m = /^mail to \S+: "Reset your Halvenrod password" link (\S+)$/.exec(line);
    assert.ok(m, line);
    const link = new URL(m[1]!);
    assert.equal(link.origin + '/', url);
    assert.equal(link.pathname, '/signup/recover');
    assert.ok(link.searchParams.get('token'));
  });

  test('an invitation to a space prints the full address of its sign-up page', async () => {
    const guest = 'guest@mail-log.halvenrod.test';
    const login = await gql(LOGIN, {
      email: 'ada@demo.halvenrod.test',
      password: 'halvenrod-demo',
    });
    assert.deepEqual(login.errors, undefined);
    const spaces = (await gql(`query { getProjects { id name } }`, {})).data.getProjects as {
      id: string;
      name: string;
    }[];
    const launch = spaces.find((space) => space.name === 'Launch')!;
    const invited = await gql(INVITE, { id: launch.id, newusers: [{ email: guest }] });
    assert.deepEqual(invited.errors, undefined);
    const line = await printed('Ada invited you to Launch', guest);
    const m = /^mail to \S+: "[^"]+" link (\S+)$/.exec(line);
    assert.ok(m, line);
    const link = new URL(m[1]!);
    assert.equal(link.origin + '/', url);
    assert.match(link.pathname, new RegExp(`^/signup/invite/${launch.id}/[^/]+$`));
  });
});
