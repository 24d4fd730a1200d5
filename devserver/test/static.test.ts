import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import { start } from './helpers.js';

// fetch() normalises "..", so the traversal case goes through a raw request.
function rawGet(server: DevServer, path: string): Promise<{ status: number; body: string }> {
  const url = new URL(server.url);
  return new Promise((resolve, reject) => {
    const req = request({ host: url.hostname, port: url.port, path, method: 'GET' }, (res) => {
      let body = '';
      res.on('data', (c) => (body += c));
      res.on('end', () => resolve({ status: res.statusCode ?? 0, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

describe('the web application beside the API', () => {
  let server: DevServer;
  let root: string;

  before(async () => {
    root = mkdtempSync(join(tmpdir(), 'devserver-web-'));
    mkdirSync(join(root, 'assets'));
    writeFileSync(join(root, 'index.html'), '<!doctype html><title>entry</title>');
    writeFileSync(join(root, 'assets', 'app.js'), "console.log('app')");
    writeFileSync(join(tmpdir(), 'devserver-outside.txt'), 'outside');
    server = await start({ webRoot: root });
  });
  after(async () => {
    await server.close();
    rmSync(root, { recursive: true, force: true });
  });

  for (const [path, status, contains, type] of [
    ['/', 200, 'entry', 'text/html'],
    ['/signin', 200, 'entry', 'text/html'],
    ['/abc123/tasks/def/ghi', 200, 'entry', 'text/html'],
    ['/assets/app.js', 200, 'console.log', 'text/javascript'],
    ['/assets/missing.js', 404, 'Not found', null],
    ['/favicon.ico', 404, 'Not found', null],
    ['/../devserver-outside.txt', 404, 'Not found', null],
    ['/%2e%2e/devserver-outside.txt', 404, 'Not found', null],
  ] as const) {
    test(`GET ${path} answers ${status}`, async () => {
      const r = await rawGet(server, path);
      assert.equal(r.status, status);
      assert.ok(r.body.includes(contains), r.body);
      if (type) {
        const res = await fetch(new URL(path, server.url));
        assert.match(res.headers.get('content-type') ?? '', new RegExp(type));
      }
    });
  }

  test('POST at the root is still GraphQL', async () => {
    const res = await fetch(server.url, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ query: '{ getUser { id } }' }),
    });
    const body = (await res.json()) as { errors: Array<{ message: string }> };
    assert.deepEqual(
      body.errors.map((e) => e.message),
      ['No access token'],
    );
  });
});
