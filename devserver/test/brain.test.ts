import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { answerLines, chunksOf, RATE_LIMIT_DETAILS } from '../src/brain.js';
import type { DevServer } from '../src/server.js';
import { ADA, signedIn, start } from './helpers.js';

async function ask(server: DevServer, message: string, cookie?: string): Promise<Response> {
  return fetch(new URL('/api/brain', server.url), {
    method: 'POST',
    headers: { 'content-type': 'application/json', ...(cookie ? { cookie } : {}) },
    body: JSON.stringify({ message }),
  });
}

// Reads the body chunk by chunk, as the client does; a broken stream yields what came.
async function readAll(res: Response): Promise<{ text: string; error: unknown }> {
  const reader = res.body!.getReader();
  const decoder = new TextDecoder();
  let text = '';
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      text += decoder.decode(value, { stream: true });
    }
    return { text: text + decoder.decode(), error: null };
  } catch (error) {
    return { text, error };
  }
}

describe('api/brain', () => {
  let server: DevServer;
  let cookie: string;
  before(async () => {
    server = await start();
    cookie = (await signedIn(server, ADA)).cookieHeader();
  });
  after(() => server.close());

  test('a normal answer streams every line kind as UTF-8 text', async () => {
    const res = await ask(server, 'What is due?', cookie);
    assert.equal(res.status, 200);
    assert.match(res.headers.get('content-type') ?? '', /^text\/plain/);
    const { text, error } = await readAll(res);
    assert.equal(error, null);
    const lines = text.split('\n');
    for (const kind of ['data: "', 'loading: ', 'thinking: {', 'bootstrapping: {']) {
      assert.ok(
        lines.some((l) => l.startsWith(kind)),
        `no ${kind} line`,
      );
    }
    const answer = lines
      .filter((l) => l.startsWith('data: '))
      .map((l) => JSON.parse(l.slice(6)) as string)
      .join('');
    assert.equal(
      answer,
      'Hello Ada, you asked: "What is due?".\n\n```\nC:\\halvenrod\tready\n```\nSchöne Grüße ✓',
    );
  });

  test('the answer is cut inside a line and inside multi-byte characters', () => {
    const text = answerLines({ firstname: 'Ada' } as never, 'q');
    const chunks = chunksOf(text);
    assert.equal(Buffer.concat(chunks).toString('utf8'), text);
    const ends = chunks.slice(0, -1).map((c) => c.toString('latin1'));
    assert.ok(
      ends.some((e) => !e.endsWith('\n')),
      'no chunk ends inside a line',
    );
    const fatal = new TextDecoder('utf-8', { fatal: true });
    assert.ok(
      chunks.some((c) => {
        try {
          fatal.decode(c);
          return false;
        } catch {
          return true;
        }
      }),
      'no chunk splits a character',
    );
  });

  for (const [name, message, status, check] of [
    [
      '429 with JSON',
      'script:rate-limit-json',
      429,
      (b: string) => assert.equal(JSON.parse(b).details.message, RATE_LIMIT_DETAILS),
    ],
    [
      '429 without JSON',
      'script:rate-limit-text',
      429,
      (b: string) => assert.throws(() => JSON.parse(b)),
    ],
    ['401', 'script:unauthorized', 401, () => {}],
    ['500', 'script:server-error', 500, () => {}],
  ] as const) {
    test(`the script ${message} answers ${name}`, async () => {
      const res = await ask(server, message, cookie);
      assert.equal(res.status, status);
      check(await res.text());
    });
  }

  test('a drop ends the stream mid-line', async () => {
    const res = await ask(server, 'script:drop', cookie);
    assert.equal(res.status, 200);
    const { text, error } = await readAll(res);
    assert.ok(error, 'the read did not fail');
    assert.ok(text.startsWith('bootstrapping: '));
    assert.ok(!text.endsWith('\n'));
    assert.ok(text.length < answerLines({ firstname: 'Ada' } as never, 'script:drop').length);
  });

  for (const [name, header] of [
    ['no token', undefined],
    ['an unknown token', 'ws-access-token=forged'],
    ['only a user cookie', `user=${encodeURIComponent(JSON.stringify({ id: 'u', email: ADA }))}`],
  ] as const) {
    test(`${name} gets 401 and no answer`, async () => {
      const res = await ask(server, 'hello', header);
      assert.equal(res.status, 401);
      assert.equal(await res.text().then((t) => t.includes('data:')), false);
    });
  }

  test('a body without a message is refused', async () => {
    const res = await fetch(new URL('/api/brain', server.url), {
      method: 'POST',
      headers: { 'content-type': 'application/json', cookie },
      body: '{}',
    });
    assert.equal(res.status, 400);
  });
});

describe('api/brain outside test mode', () => {
  let server: DevServer;
  before(async () => (server = await start({ testMode: false })));
  after(() => server.close());

  test('script names are ordinary questions', async () => {
    const cookie = (await signedIn(server, ADA)).cookieHeader();
    const res = await ask(server, 'script:server-error', cookie);
    assert.equal(res.status, 200);
    assert.match((await readAll(res)).text, /you asked: \\"script:server-error\\"/);
  });
});
