import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { messageText, SEARCH_LIMIT } from '../src/resolvers/search.js';
import type { DevServer } from '../src/server.js';
import { demoTrio, type Json, messages, Session, sharedSpace, start } from './helpers.js';

const SEARCH = `query GetSearch($text: String, $filter: String, $startdate: DateTime, $enddate: DateTime, $space: ID) {
  getSearch(text: $text, filter: $filter, startdate: $startdate, enddate: $enddate, space: $space) {
    id type logo color title emoji createdAt description project projectTitle projectLogo projectColor messageId messageType link
  }
}`;
const SET_TASK = `mutation SetTask($name: String!, $project: ID, $isTemplate: Boolean) {
  setTask(name: $name, project: $project, isTemplate: $isTemplate) { id createdAt }
}`;
const SET_MESSAGE = `mutation SetMessage($body: String, $project: ID, $privat: ID, $task: ID) {
  setMessage(body: $body, project: $project, privat: $privat, task: $task) { id createdAt }
}`;
const SET_PROJECT = `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`;
const DEL_TASK = `mutation DelTask($task: ID!) { delTask(task: $task) { id } }`;

describe('messageText', () => {
  const blocks = (...paragraphs: string[][]) =>
    JSON.stringify(
      paragraphs.map((runs) => ({
        type: 'paragraph',
        content: runs.map((text) => ({ type: 'text', text, styles: {} })),
        children: [],
      })),
    );
  for (const [name, body, expected] of [
    ['plain text stays as written', 'Plain [old] message', 'Plain [old] message'],
    ['runs of one block join without a gap', blocks(['Hel', 'lo']), 'Hello'],
    ['blocks join with a space', blocks(['first'], ['second']), 'first second'],
    ['text that only looks like JSON stays', '[not json', '[not json'],
  ] as const) {
    test(name, () => assert.equal(messageText(body), expected));
  }
});

describe('global search', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let shared: string, adaOnly: string;
  const ids: Record<string, string> = {};

  const search = async (s: Session, variables: Record<string, unknown>) => {
    const r = await s.gql(SEARCH, variables);
    assert.deepEqual(r.errors, []);
    return r.data!.getSearch as Json[];
  };
  const found = async (s: Session, variables: Record<string, unknown>) =>
    (await search(s, variables)).map((h: Json) => h.id as string).sort();
  const named = (...keys: string[]) => keys.map((k) => ids[k]!).sort();

  before(async () => {
    server = await start({ seed: 'demo' });
    [ada, ben, cleo] = await demoTrio(server);
    shared = (await sharedSpace(ada)).id;
    adaOnly = (await ada.gql(SET_PROJECT, { name: 'Ada alone', users: [] })).data!.setProject.id;
    const task = async (name: string, project: string, isTemplate = false) =>
      (await ada.gql(SET_TASK, { name, project, isTemplate })).data!.setTask.id as string;
    const say = async (s: Session, body: string, chat: Record<string, string>) => {
      const r = await s.gql(SET_MESSAGE, { body, ...chat });
      assert.deepEqual(r.errors, []);
      return r.data!.setMessage.id as string;
    };
    ids.review = await task('Quarterly zebra review', shared);
    ids.plan = await task('Zebra (plan) [draft]', shared);
    ids.hidden = await task('Zebra secret', adaOnly);
    ids.template = await task('Zebra template', shared, true);
    ids.gone = await task('Zebra deleted', shared);
    await ada.gql(DEL_TASK, { task: ids.gone });
    ids.spaceMessage = await say(ben, 'zebra crossing at noon', { project: shared });
    ids.taskMessage = await say(
      ben,
      JSON.stringify([{ type: 'paragraph', content: [{ type: 'text', text: 'Zebra notes' }] }]),
      { task: ids.review },
    );
    ids.hiddenMessage = await say(ada, 'zebra to myself', { project: adaOnly });
    ids.templateMessage = await say(ada, 'zebra about the template', { task: ids.template });
    const thread = (await ada.gql(`query GetPrivats { getPrivats { id } }`)).data!.getPrivats[0]
      .id as string;
    ids.thread = thread;
    ids.privatMessage = await say(ada, 'a zebra between us', { privat: thread });
  });
  after(() => server.close());

  const visibleToAda = [
    'review',
    'plan',
    'hidden',
    'spaceMessage',
    'taskMessage',
    'hiddenMessage',
    'privatMessage',
  ];
  const cases: Array<[string, () => Session, Record<string, unknown>, string[]]> = [
    ['everything the author may see, no template or deleted task', () => ada, {}, visibleToAda],
    [
      'a member of the team sees nothing of a space they are not in',
      () => ben,
      {},
      ['review', 'plan', 'spaceMessage', 'taskMessage', 'privatMessage'],
    ],
    ['another team finds nothing', () => cleo, {}, []],
    ['tasks only', () => ada, { filter: 'Task' }, ['review', 'plan', 'hidden']],
    [
      'messages only',
      () => ada,
      { filter: 'Messages' },
      ['spaceMessage', 'taskMessage', 'hiddenMessage', 'privatMessage'],
    ],
    ['documents find nothing yet', () => ada, { filter: 'Docs' }, []],
    ['files find nothing yet', () => ada, { filter: 'File' }, []],
    [
      'one space: its tasks and the messages of its chats',
      () => ada,
      { space: 'shared' },
      ['review', 'plan', 'spaceMessage', 'taskMessage'],
    ],
    ['every word, in any case', () => ada, { text: 'REVIEW zebra' }, ['review']],
    ['brackets are plain characters', () => ada, { text: '(plan) [draft]' }, ['plan']],
    ['words across block runs of a message', () => ada, { text: 'zebra notes' }, ['taskMessage']],
    ['blank text finds nothing', () => ada, { text: '   ' }, []],
  ];
  for (const [name, who, variables, expected] of cases) {
    test(name, async () => {
      const space = variables.space === 'shared' ? shared : undefined;
      const got = await found(who(), { text: 'zebra', ...variables, space });
      assert.deepEqual(got, named(...expected));
    });
  }

  test('dates bound the creation time on both sides', async () => {
    const hour = 3600 * 1000;
    const around = {
      startdate: new Date(Date.now() - hour).toISOString(),
      enddate: new Date(Date.now() + hour).toISOString(),
    };
    assert.deepEqual(await found(ada, { text: 'zebra', ...around }), named(...visibleToAda));
    const later = new Date(Date.now() + hour).toISOString();
    const earlier = new Date(Date.now() - hour).toISOString();
    assert.deepEqual(await found(ada, { text: 'zebra', startdate: later }), []);
    assert.deepEqual(await found(ada, { text: 'zebra', enddate: earlier }), []);
  });

  test('hits carry what the dialog shows and opens, newest first', async () => {
    const hits = await search(ada, { text: 'zebra' });
    const times = hits.map((h: Json) => h.createdAt as string);
    assert.deepEqual(times, [...times].sort().reverse());
    const byId = new Map<string, Json>(hits.map((h: Json) => [h.id as string, h]));
    const hit = (key: string) => byId.get(ids[key]!);
    assert.deepEqual(
      (({ type, title, project, projectTitle, messageId, messageType }) => ({
        type,
        title,
        project,
        projectTitle,
        messageId,
        messageType,
      }))(hit('review')),
      {
        type: 'Task',
        title: 'Quarterly zebra review',
        project: shared,
        projectTitle: 'Launch',
        messageId: null,
        messageType: null,
      },
    );
    for (const [key, chat, source] of [
      ['spaceMessage', shared, 'space'],
      ['taskMessage', ids.review, 'task_comment'],
      ['privatMessage', ids.thread, 'chat'],
    ] as const) {
      assert.equal(hit(key).type, 'Message');
      assert.equal(hit(key).messageId, chat, key);
      assert.equal(hit(key).messageType, source, key);
    }
    assert.equal(hit('taskMessage').title, 'Zebra notes');
    assert.equal(hit('privatMessage').project, null);
  });

  test(`answers at most ${SEARCH_LIMIT} hits`, async () => {
    for (let i = 0; i < SEARCH_LIMIT + 5; i++)
      await ada.gql(SET_TASK, { name: `Okapi ${i}`, project: shared });
    assert.equal((await search(ada, { text: 'okapi' })).length, SEARCH_LIMIT);
  });

  for (const [name, who, variables, error] of [
    ['a space of another team', () => cleo, () => ({ space: shared }), 'Wrong Project'],
    ['a space the member is not in', () => ben, () => ({ space: adaOnly }), 'Wrong Project'],
    ['an unknown kind', () => ada, () => ({ filter: 'Everything' }), 'Wrong Filter'],
    ['a date that is not one', () => ada, () => ({ startdate: 'soon' }), 'Wrong Date'],
  ] as const) {
    test(`refuses ${name}`, async () => {
      const r = await who().gql(SEARCH, { text: 'zebra', ...variables() });
      assert.deepEqual(messages(r), [error]);
    });
  }

  test('needs a signed-in member', async () => {
    const r = await new Session(server).gql(SEARCH, { text: 'zebra' });
    assert.equal(r.data, null);
    assert.equal(messages(r).length, 1);
  });
});
