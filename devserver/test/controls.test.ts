import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import type { DevServer, Received } from '../src/server.js';
import { ADA, BEN, control, type Session, signedIn, start } from './helpers.js';

const GET_USER = `query GetUser { getUser { id email } }`;
const GET_TEAM = `query GetTeam { getTeam { id } }`;
const SUB_TASK = `subscription SubTask($team: ID!) { subTask(team: $team) { id } }`;

async function received(server: DevServer): Promise<Received[]> {
  return (await control(server, '/__test/received')).body as Received[];
}

async function since<T>(
  server: DevServer,
  act: () => Promise<T>,
): Promise<{ value: T; entries: Received[] }> {
  const before = (await received(server)).length;
  const value = await act();
  return { value, entries: (await received(server)).slice(before) };
}

// Opens one subscription and resolves with how its socket ended up: acknowledged or closed.
function connect(
  session: Session,
  team: string,
): Promise<{ client: Client; outcome: 'connected' | number }> {
  const client = session.subscriptions();
  return new Promise((resolve) => {
    client.on('connected', () => resolve({ client, outcome: 'connected' }));
    client.on('closed', (e) => resolve({ client, outcome: (e as { code: number }).code }));
    client.subscribe(
      { query: SUB_TASK, variables: { team } },
      { next: () => {}, error: () => {}, complete: () => {} },
    );
  });
}

describe('test controls', () => {
  let server: DevServer;
  let ada: Session;
  let team: string;
  const clients: Client[] = [];

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    team = (await ada.gql(GET_TEAM)).data!.getTeam.id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  test('received lists HTTP operations by name, subscriptions and socket outcomes', async () => {
    const { entries } = await since(server, async () => {
      await ada.gql(GET_USER);
      await ada.gql(`mutation RefreshToken { refreshToken { token } }`);
      const { client, outcome } = await connect(ada, team);
      clients.push(client);
      assert.equal(outcome, 'connected');
      await new Promise((r) => setTimeout(r, 100));
    });
    assert.deepEqual(entries, [
      { kind: 'http', operation: 'GetUser' },
      { kind: 'http', operation: 'RefreshToken' },
      { kind: 'socket', outcome: 'accepted' },
      { kind: 'subscribe', operation: 'SubTask' },
    ]);
  });

  test('a socket with an expired token is recorded as refused', async () => {
    const ben = await signedIn(server, BEN);
    await control(server, '/__test/expire-token', { email: BEN });
    const { entries, value } = await since(server, () => connect(ben, team));
    clients.push(value.client);
    assert.equal(value.outcome, 4403);
    assert.deepEqual(entries, [{ kind: 'socket', outcome: 'refused' }]);
  });

  test('expire-token by address expires every session of that user and no other', async () => {
    const [ben1, ben2] = await Promise.all([signedIn(server, BEN), signedIn(server, BEN)]);
    const r = await control(server, '/__test/expire-token', { email: BEN });
    assert.ok(r.body.expired >= 2);
    for (const s of [ben1, ben2])
      assert.deepEqual(
        (await s.gql(GET_USER)).errors.map((e) => e.message),
        ['Token expired or invalid'],
      );
    assert.equal((await ada.gql(GET_USER)).data!.getUser.email, ADA);
  });

  test('drop-sockets with no address closes every open socket', async () => {
    const ben = await signedIn(server, BEN);
    const opened = await Promise.all([connect(ada, team), connect(ben, team)]);
    clients.push(...opened.map((o) => o.client));
    assert.deepEqual(
      opened.map((o) => o.outcome),
      ['connected', 'connected'],
    );
    const closed = opened.map(
      (o) =>
        new Promise<number>((resolve) =>
          o.client.on('closed', (e) => resolve((e as { code: number }).code)),
        ),
    );
    const r = await control(server, '/__test/drop-sockets', {});
    assert.ok(r.body.dropped >= 2);
    // Terminated without a closing handshake, as a lost network would.
    assert.deepEqual(await Promise.all(closed), [1006, 1006]);
  });

  test('refuse-sockets cuts new sockets before the handshake until it is turned off', async () => {
    assert.deepEqual((await control(server, '/__test/refuse-sockets', { on: true })).body, {
      refusing: true,
    });
    const cut = await since(server, () => connect(ada, team));
    clients.push(cut.value.client);
    assert.equal(cut.value.outcome, 1006);
    assert.deepEqual(cut.entries, [{ kind: 'socket', outcome: 'cut' }]);
    await control(server, '/__test/refuse-sockets', { on: false });
    const { client, outcome } = await connect(ada, team);
    clients.push(client);
    assert.equal(outcome, 'connected');
  });

  test("delay-operation holds back only the named operation's answer", async () => {
    await control(server, '/__test/delay-operation', { operationName: 'GetUser', ms: 300 });
    const timed = async (query: string): Promise<number> => {
      const t0 = Date.now();
      await ada.gql(query);
      return Date.now() - t0;
    };
    try {
      assert.ok((await timed(GET_USER)) >= 290);
      assert.ok((await timed(GET_TEAM)) < 250);
    } finally {
      await control(server, '/__test/delay-operation', { operationName: 'GetUser', ms: 0 });
    }
    assert.ok((await timed(GET_USER)) < 250);
  });

  test('delay-operation refuses a request without a name or with a bad delay', async () => {
    for (const body of [
      { ms: 10 },
      { operationName: 'GetUser', ms: -1 },
      { operationName: 'GetUser', ms: 120_000 },
    ]) {
      assert.equal((await control(server, '/__test/delay-operation', body)).status, 400);
    }
  });
});
