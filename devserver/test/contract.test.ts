import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import { Kind, type OperationDefinitionNode, parse, print, validate } from 'graphql';
import { buildServiceSchema } from '../src/schema.js';
import type { DevServer } from '../src/server.js';
import { contract, operations } from './catalogue.js';
import {
  ADA,
  BEN,
  control,
  GET_TASKS,
  listenTo,
  type Session,
  sharedSpace,
  signedIn,
  start,
  until,
} from './helpers.js';

// The client's pinned contract, by constant: kind, operation name and root field (the
// root field's literal arguments left off).
const EXPECTED: Record<string, string> = Object.fromEntries(
  contract.map(([constant, kind, name, , root]) => [
    constant,
    `${kind} ${name} ${root.replace(/\(.*$/, '')}`,
  ]),
);

const { schema } = buildServiceSchema();

describe('the web catalogue against schema.graphql', () => {
  test('the catalogue exports exactly the pinned operations', () => {
    assert.deepEqual(operations.map(([name]) => name).sort(), Object.keys(EXPECTED).sort());
  });

  for (const [constant, document] of operations) {
    test(`${constant} is ${EXPECTED[constant] ?? 'unpinned'} and validates`, () => {
      // Printed and parsed again with this package's graphql, as the service receives it.
      const doc = parse(print(document));
      const ops = doc.definitions.filter(
        (d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION,
      );
      assert.equal(ops.length, 1);
      const op = ops[0]!;
      const [field, ...rest] = op.selectionSet.selections;
      assert.equal(rest.length, 0, 'one root field');
      const actual = `${op.operation} ${op.name?.value} ${field?.kind === Kind.FIELD ? field.name.value : '?'}`;
      assert.equal(actual, EXPECTED[constant]);
      assert.deepEqual(
        validate(schema, doc).map((e) => e.message),
        [],
      );
    });
  }

  test('every root field of the schema is one the client sends', () => {
    const sent = new Set(
      Object.values(EXPECTED)
        .map((v) => v.split(' '))
        .map(([kind, , root]) => `${kind}.${root}`),
    );
    const declared = (['query', 'mutation', 'subscription'] as const).flatMap((kind) => {
      const type =
        kind === 'query'
          ? schema.getQueryType()
          : kind === 'mutation'
            ? schema.getMutationType()
            : schema.getSubscriptionType();
      return Object.keys(type?.getFields() ?? {}).map((f) => `${kind}.${f}`);
    });
    assert.deepEqual(
      declared.filter((f) => !sent.has(f)),
      [],
    );
  });

  for (const [label, text] of [
    ['a required argument left out', `mutation { setTask { id } }`],
    [
      'a nullable variable for a required argument',
      `mutation M($name: String) { setTask(name: $name) { id } }`,
    ],
    ['a field the service does not have', `query { getUser { id password } }`],
  ] as const) {
    test(`${label} does not validate`, () => {
      assert.notDeepEqual(validate(schema, parse(text)), []);
    });
  }
});

function constant(name: string): string {
  return print(operations.find(([n]) => n === name)![1]);
}

describe("the catalogue's subscriptions against the running service", () => {
  let server: DevServer;
  let ada: Session, ben: Session;
  const ids: Record<string, string> = {};
  const clients: Client[] = [];

  before(async () => {
    server = await start();
    [ada, ben] = await Promise.all([signedIn(server, ADA), signedIn(server, BEN)]);
    ids.ada = (await ada.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    ids.ben = (await ben.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    ids.team = (await ada.gql(`query GetTeam { getTeam { id } }`)).data!.getTeam.id;
    ids.space = (await sharedSpace(ada)).id;
    ids.task = (await ada.gql(GET_TASKS, { project: ids.space, first: 1 })).data!.getTasksNew[0].id;
    ids.thread = (await ada.gql(`query GetPrivats { getPrivats { id } }`)).data!.getPrivats[0].id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  // Each event and the stored list it is merged into, read back through the catalogue:
  // an entry that differs from its list row would flicker between the two on the client.
  const CASES: Array<
    [
      string,
      () => Record<string, unknown>,
      () => Record<string, unknown>,
      string,
      () => Record<string, unknown>,
    ]
  > = [
    [
      'SUB_TASK',
      () => ({ team: ids.team }),
      () => ({ field: 'subTask', id: ids.task }),
      'GET_TASKS',
      () => ({ project: ids.space, first: 50 }),
    ],
    [
      'SUB_PROJECT',
      () => ({}),
      () => ({ field: 'subProject', id: ids.space }),
      'GET_PROJECTS',
      () => ({}),
    ],
    [
      'SUB_TEAM',
      () => ({ user: ids.ben }),
      () => ({ field: 'subTeam', id: ids.team }),
      'GET_TEAM',
      () => ({}),
    ],
    [
      'SUB_USER',
      () => ({ team: ids.team }),
      () => ({ field: 'subUser', id: ids.ada }),
      'GET_USERS',
      () => ({}),
    ],
    [
      'SUB_PRIVAT',
      () => ({}),
      () => ({ field: 'subPrivat', id: ids.thread }),
      'GET_PRIVATS',
      () => ({}),
    ],
    [
      'SUB_MESSAGE',
      () => ({}),
      () => ({ field: 'subMessage', from: ADA, task: ids.task, body: '[]' }),
      'GET_MESSAGES',
      () => ({ task: ids.task }),
    ],
    [
      'SUB_NOTIFICATION',
      () => ({}),
      () => ({ field: 'subNotification', from: ADA, to: BEN, description: 'd' }),
      'GET_NOTIFICATIONS',
      () => ({ first: 20 }),
    ],
  ];
  for (const [sub, variables, inject, list, listVariables] of CASES) {
    test(`${sub} as the client sends it validates and matches its row of ${list}`, async () => {
      const l = await listenTo(ben, constant(sub), variables());
      clients.push(l.client);
      assert.equal((await control(server, '/__test/inject-event', inject())).status, 200);
      await until(() => l.events.length + l.errors.length > 0);
      assert.deepEqual(l.errors, []);
      assert.equal(l.events.length, 1);
      const event = l.events[0] as Record<string, unknown>;
      const read = await ben.gql(constant(list), listVariables());
      assert.deepEqual(read.errors, []);
      const answer = Object.values(read.data!)[0] as
        Record<string, unknown> | Array<Record<string, unknown>>;
      const row = Array.isArray(answer) ? answer.find((r) => r.id === event.id) : answer;
      assert.ok(row, `${list} holds the announced entry`);
      const shared = Object.keys(row).filter((k) => k in event);
      assert.ok(shared.length >= 5, `${sub} and ${list} share their fields`);
      for (const key of shared) assert.deepEqual(event[key], row[key], `${sub}.${key}`);
    });
  }
});
