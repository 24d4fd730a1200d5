import assert from 'node:assert/strict';
import { type ChildProcess, spawn } from 'node:child_process';
import { request } from 'node:https';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const DIR = fileURLToPath(new URL('..', import.meta.url));

// Starts the real entry point and waits for its one "listening on" line.
function launch(args: string[]): Promise<{ child: ChildProcess; url: string }> {
  const child = spawn(process.execPath, ['--import', 'tsx', 'src/main.ts', ...args], {
    cwd: DIR,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error(`no start line: ${out}`)), 20000);
    child.stdout.on('data', (c) => {
      out += c;
      const m = /listening on (\S+)/.exec(out);
      if (m) {
        clearTimeout(timer);
        resolve({ child, url: m[1]! });
      }
    });
    child.stderr.on('data', (c) => (out += c));
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`exited ${code}: ${out}`));
    });
  });
}

describe('the devserver process', () => {
  const children: ChildProcess[] = [];
  after(() => children.forEach((c) => c.kill('SIGTERM')));

  test('serves GraphQL over https with a certificate made on this machine', async () => {
    const { child, url } = await launch(['--https', '--host', '127.0.0.1', '--port', '0']);
    children.push(child);
    assert.match(url, /^https:\/\/127\.0\.0\.1:\d+\/$/);
    const body = await new Promise<string>((resolve, reject) => {
      const req = request(
        url,
        {
          method: 'POST',
          rejectUnauthorized: false,
          headers: { 'content-type': 'application/json' },
        },
        (res) => {
          let data = '';
          res.on('data', (c) => (data += c));
          res.on('end', () => resolve(data));
        },
      );
      req.on('error', reject);
      req.end(JSON.stringify({ query: '{ getUser { id } }' }));
    });
    assert.deepEqual(
      JSON.parse(body).errors.map((e: { message: string }) => e.message),
      ['No access token'],
    );
  });

  for (const [args, error] of [
    [['--port', 'x'], /bad port/],
    [['--seed', 'lots'], /--seed is demo, large or empty/],
    [['--frobnicate'], /unknown option/],
  ] as const) {
    test(`refuses ${args.join(' ')}`, async () => {
      await assert.rejects(launch([...args]), error);
    });
  }
});
