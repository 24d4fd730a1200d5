import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import { print } from 'graphql';
import { LIMITS, prepare } from '../src/limits.js';
import { buildServiceSchema } from '../src/schema.js';
import type { DevServer } from '../src/server.js';
import { operations } from './catalogue.js';
import { ADA, messages, type Session, signedIn, start } from './helpers.js';

// A selection `levels` fields deep under `root`, going back and forth between a team and
// its users: `getTeam { users { team { users { … id } } } }`.
function nested(root: string, levels: number): string {
  let inner = 'id';
  for (let i = levels - 1; i >= 2; i--) inner = `${i % 2 ? 'team' : 'users'} { ${inner} }`;
  return `${root} { ${inner} }`;
}

function aliased(count: number, selection: string): string {
  return Array.from({ length: count }, (_, i) => `a${i}: ${selection}`).join(' ');
}

const HEAVY_USERS =
  'users { team { users { team { users { team { users { team { users { id firstname lastname email } } } } } } } } }';

// Each document is refused before it runs, with the text that says which bound it broke.
// `kind` and `root` make the same shape a query over HTTP or a subscription over the socket.
const REFUSED: Array<{
  label: string;
  doc: (kind: string, root: string) => string;
  error: RegExp;
}> = [
  {
    label: 'a selection 200 levels deep',
    doc: (kind, root) => `${kind} Deep { ${nested(root, 200)} }`,
    error: /^Query depth limit of 12 exceeded, found 200\.$/,
  },
  {
    label: 'one level deeper than allowed',
    doc: (kind, root) => `${kind} Deep { ${nested(root, LIMITS.depth + 1)} }`,
    error: /^Query depth limit of 12 exceeded, found 13\.$/,
  },
  {
    label: 'one alias more than allowed',
    doc: (kind, root) => `${kind} Wide { ${root} { ${aliased(LIMITS.aliases + 1, 'id')} } }`,
    error: /^Aliases limit of 20 exceeded, found 21\.$/,
  },
  {
    label: 'thousands of aliases',
    doc: (kind, root) => `${kind} Wide { ${root} { ${aliased(5000, 'id')} } }`,
    error: /Document contains more that 2000 tokens/,
  },
  {
    label: 'a costly selection within the depth and alias bounds',
    doc: (kind, root) => `${kind} Costly { ${root} { ${aliased(18, HEAVY_USERS)} } }`,
    error: /^Query Cost limit of 5000 exceeded/,
  },
  {
    label: 'a two-megabyte document',
    doc: (kind, root) => `${kind} Long { ${root} { id } } #${'x'.repeat(2_000_000)}`,
    error: /^Document too long: more than 65536 characters$/,
  },
];

// The largest documents the bounds still let through, so that an off-by-one in a limit
// shows.
const ACCEPTED: Array<{ label: string; doc: string }> = [
  { label: 'a selection as deep as allowed', doc: `query { ${nested('getTeam', LIMITS.depth)} }` },
  {
    label: 'as many aliases as allowed',
    doc: `query { getUser { ${aliased(LIMITS.aliases, 'id')} } }`,
  },
];

const ORDINARY = `query GetUser { getUser { email } }`;

describe('bounded work per operation', () => {
  let server: DevServer;
  let ada: Session;
  let team: string;
  const clients: Client[] = [];

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    team = (await ada.gql(`query { getTeam { id } }`)).data!.getTeam.id;
  });
  after(async () => {
    for (const c of clients) await c.dispose();
    await server.close();
  });

  for (const { label, doc, error } of REFUSED) {
    test(
      `over HTTP, ${label} is refused and the next query answers`,
      { timeout: 20_000 },
      async () => {
        const r = await ada.gql(doc('query', 'getTeam'));
        assert.equal(r.status, 400);
        assert.equal(r.data, null);
        assert.ok(
          messages(r).some((m) => error.test(m)),
          `errors: ${JSON.stringify(messages(r)).slice(0, 300)}`,
        );
        const next = await ada.gql(ORDINARY);
        assert.deepEqual(next.errors, []);
        assert.equal(next.data!.getUser.email, ADA);
      },
    );
  }

  for (const { label, doc } of ACCEPTED) {
    test(`over HTTP, ${label} runs`, async () => {
      const r = await ada.gql(doc);
      assert.equal(r.status, 200);
      assert.deepEqual(r.errors, []);
      assert.ok(r.data);
    });
  }

  // One socket for the whole table: a refused subscription must leave it answering.
  test(
    'over the websocket, each over-large subscription is refused and the socket keeps answering',
    { timeout: 30_000 },
    async () => {
      const client = ada.subscriptions();
      clients.push(client);
      const run = (query: string, variables: Record<string, unknown> = {}) =>
        new Promise<{ data: unknown[]; errors: string[] }>((resolve) => {
          const out: { data: unknown[]; errors: string[] } = { data: [], errors: [] };
          client.subscribe(
            { query, variables },
            {
              next: (v) => out.data.push(v.data),
              error: (e) => {
                out.errors.push(
                  ...(Array.isArray(e)
                    ? e.map((x: { message: string }) => x.message)
                    : [String(e)]),
                );
                resolve(out);
              },
              complete: () => resolve(out),
            },
          );
        });
      let closed = false;
      client.on('closed', () => (closed = true));
      for (const { label, doc, error } of REFUSED) {
        const refused = await run(doc('subscription', `subTeam(user: "${team}")`));
        assert.deepEqual(refused.data, [], label);
        assert.ok(
          refused.errors.some((m) => error.test(m)),
          `${label}: ${JSON.stringify(refused.errors).slice(0, 300)}`,
        );
        const next = await run(ORDINARY);
        assert.deepEqual(next, { data: [{ getUser: { email: ADA } }], errors: [] }, label);
      }
      assert.equal(closed, false);
    },
  );
});

describe("the client's operations are inside the bounds", () => {
  const { schema } = buildServiceSchema();
  test('the catalogue is there', () => assert.ok(operations.length > 100));
  for (const [constant, doc] of operations) {
    test(`${constant} as the client sends it passes`, () => {
      assert.deepEqual(
        prepare(schema, print(doc)).errors?.map((e) => e.message),
        undefined,
      );
    });
  }
});
