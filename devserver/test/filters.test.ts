import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { dueBucket } from '../src/due.js';
import type { DevServer } from '../src/server.js';
import { ADA, BEN, GET_TASKS, type Session, signedIn, start } from './helpers.js';

describe('due-date buckets', () => {
  // Local noon, so the table holds in every time zone.
  const at = new Date(2026, 11, 21, 12, 0, 0);
  const local = (day: number, hour = 9, ms = 0) =>
    new Date(2026, 11, day, hour, 0, 0, ms).toISOString();
  for (const [deadline, bucket] of [
    [null, 'unassigned'],
    [local(20, 23), 'overdue'],
    [local(21, 0), 'today'],
    [local(21, 23), 'today'],
    [local(22, 0), 'next7days'],
    [local(27, 23), 'next7days'],
    // The week ends at the midnight seven days ahead, as on the client.
    [local(28, 0), 'next7days'],
    [local(28, 0, 1), 'later'],
    [local(29, 0), 'later'],
  ] as const) {
    test(`${deadline ?? 'no deadline'} is ${bucket}`, () => {
      assert.equal(dueBucket(deadline, at), bucket);
    });
  }
});

describe('task list filters', () => {
  let server: DevServer;
  let ada: Session;
  let ids: Record<string, string>;
  let space: string;
  let me: string, ben: string;

  before(async () => {
    server = await start({ seed: 'demo' });
    ada = await signedIn(server, ADA);
    const benSession = await signedIn(server, BEN);
    me = (await ada.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    ben = (await benSession.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    space = (
      await ada.gql(
        `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`,
        { name: 'Filters', users: [ben] },
      )
    ).data!.setProject.id;
    const day = 24 * 3600 * 1000;
    const make = async (name: string, users: string[], deadline: string | null) =>
      (
        await ada.gql(
          `mutation SetTask($name: String!, $project: ID, $users: [ID!], $deadline: DateTime) { setTask(name: $name, project: $project, users: $users, deadline: $deadline) { id } }`,
          { name, project: space, users, deadline },
        )
      ).data!.setTask.id as string;
    ids = {
      mine: await make('Mine alone', [me], null),
      both: await make('Both of us', [me, ben], new Date(Date.now() + 3 * day).toISOString()),
      nobody: await make("Nobody's", [], new Date(Date.now() - 3 * day).toISOString()),
      far: await make('Far away', [ben], new Date(Date.now() + 30 * day).toISOString()),
    };
  });
  after(() => server.close());

  const cases: Array<[string, () => Record<string, unknown>, string[]]> = [
    ['assignees as an exact set: me', () => ({ assignees: [me] }), ['mine']],
    ['assignees as an exact set: both, in any order', () => ({ assignees: [ben, me] }), ['both']],
    ['no assignees', () => ({ assignees: [] }), ['nobody']],
    ['name, ignoring case', () => ({ name: 'of US' }), ['both']],
    ['due next 7 days', () => ({ duedate: 'next7days' }), ['both']],
    ['overdue', () => ({ duedate: 'overdue' }), ['nobody']],
    ['later', () => ({ duedate: 'later' }), ['far']],
    ['no deadline', () => ({ duedate: 'unassigned' }), ['mine']],
  ];
  for (const [name, variables, expected] of cases) {
    test(`filters by ${name}`, async () => {
      const r = await ada.gql(GET_TASKS, { project: space, first: 100, ...variables() });
      assert.deepEqual(r.errors, []);
      const got = r
        .data!.getTasksNew.map((t: { id: string }) => Object.keys(ids).find((k) => ids[k] === t.id))
        .sort();
      assert.deepEqual(got, [...expected].sort());
    });
  }
});
