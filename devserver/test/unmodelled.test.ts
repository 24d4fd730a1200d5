import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { GraphQLObjectType, print } from 'graphql';
import { buildServiceSchema } from '../src/schema.js';
import type { DevServer } from '../src/server.js';
import { operations } from './catalogue.js';
import { ADA, CLEO, messages, Session, sharedSpace, signedIn, start } from './helpers.js';

const TEXT = 'not available in the development service';

function operation(constant: string): string {
  const found = operations.find(([name]) => name === constant);
  assert.ok(found, `${constant} is in the catalogue`);
  return print(found[1]);
}

describe('root fields this service does not model', () => {
  const { schema, implemented } = buildServiceSchema();

  for (const root of ['Query', 'Mutation']) {
    test(`every unmodelled ${root} field refuses with the one answer`, async () => {
      const type = schema.getType(root);
      assert.ok(type instanceof GraphQLObjectType);
      const fields = Object.values(type.getFields()).filter(
        (f) => !implemented.has(`${root}.${f.name}`),
      );
      assert.ok(fields.length > 0);
      for (const field of fields) {
        const entry = field.resolve;
        assert.ok(entry, `${root}.${field.name} has a resolver`);
        await assert.rejects(
          async () => await entry({}, {}, {}, {} as never),
          { message: TEXT },
          `${root}.${field.name}`,
        );
      }
    });
  }

  // The client's realtime hub mounts every subscription at once; one refusal would be
  // retried by the client forever.
  test('every subscription is accepted', () => {
    const type = schema.getSubscriptionType();
    assert.ok(type);
    assert.deepEqual(
      Object.keys(type.getFields()).filter((name) => !implemented.has(`Subscription.${name}`)),
      [],
    );
  });
});

describe('an unmodelled operation over the wire', () => {
  let server: DevServer;
  let ada: Session;
  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
  });
  after(() => server.close());

  // The lists every dashboard start reads answer empty rather than with an error toast.
  const emptyReads: Array<[string, string]> = [
    ['GET_WALLS', 'getWalls'],
    ['GET_FOLDERS', 'getFolders'],
    ['GET_FILES', 'getFiles'],
    ['GET_VIDEOCALLS', 'getVideocalls'],
    ['GET_EVENTS', 'getEvents'],
    ['GET_EVENTS_CALENDAR', 'getEventsCalendar'],
    ['GET_REPORTS', 'getReports'],
    ['GET_AI_CONVERSATIONS', 'getAiConversations'],
  ];
  for (const [constant, field] of emptyReads) {
    test(`${constant} answers an empty list to a member and refuses a space they cannot see`, async () => {
      const own = await ada.gql(operation(constant), {});
      assert.deepEqual(own.errors, []);
      assert.deepEqual(own.data![field], []);
      const cleo = await signedIn(server, CLEO);
      const space = await sharedSpace(ada);
      const foreign = await cleo.gql(operation(constant), { project: space.id });
      if (operation(constant).includes('$project'))
        assert.deepEqual(messages(foreign), ['Wrong Project']);
      const anonymous = await new Session(server).gql(operation(constant), {});
      assert.equal(messages(anonymous).length, 1);
    });
  }

  test('GET_RECENT_ACTIVITY answers no documents and no files, and refuses a foreign space', async () => {
    const space = await sharedSpace(ada);
    for (const variables of [{}, { project: space.id }]) {
      const own = await ada.gql(operation('GET_RECENT_ACTIVITY'), variables);
      assert.deepEqual(own.errors, []);
      assert.deepEqual(own.data!.getRecentActivity, { docs: [], files: [] });
    }
    const cleo = await signedIn(server, CLEO);
    const foreign = await cleo.gql(operation('GET_RECENT_ACTIVITY'), { project: space.id });
    assert.deepEqual(messages(foreign), ['Wrong Project']);
    assert.equal(foreign.data?.getRecentActivity ?? null, null);
    const anonymous = await new Session(server).gql(operation('GET_RECENT_ACTIVITY'), {});
    assert.equal(messages(anonymous).length, 1);
  });

  test('SetAiConversation answers a new empty conversation to a signed-in user only', async () => {
    const first = await ada.gql(operation('SET_AI_CONVERSATION'), { type: 'basic' });
    assert.deepEqual(first.errors, []);
    const made = first.data!.setAiConversation as Record<string, unknown>;
    assert.equal(made.type, 'basic');
    assert.equal(made.name, '');
    assert.equal(made.lastMessage, null);
    assert.ok(typeof made.id === 'string' && made.id.length > 0);
    assert.ok(!Number.isNaN(Date.parse(String(made.createdAt))));
    const second = await ada.gql(operation('SET_AI_CONVERSATION'), { type: 'basic' });
    assert.notEqual((second.data!.setAiConversation as { id: string }).id, made.id);
    const anonymous = await new Session(server).gql(operation('SET_AI_CONVERSATION'), {
      type: 'basic',
    });
    assert.equal(messages(anonymous).length, 1);
    assert.equal(anonymous.data?.setAiConversation ?? null, null);
  });

  test('GetAiMessages answers the not-available error', async () => {
    const r = await ada.gql(operation('GET_AI_MESSAGES'), { aiconversation: 'x' });
    assert.deepEqual(messages(r), [TEXT]);
  });

  test('an unmodelled mutation over the wire says so', async () => {
    const r = await ada.gql(`mutation DelMessage($id: ID!) { delMessage(id: $id) { id } }`, {
      id: 'x',
    });
    assert.deepEqual(messages(r), [TEXT]);
  });
});
