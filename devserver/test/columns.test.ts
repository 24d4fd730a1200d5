import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { dueBucket, midnightAfter, zoneOf } from '../src/due.js';
import { parseOptions } from '../src/options.js';
import { LARGE_SPACE, LARGE_TASKS } from '../src/seed.js';
import type { DevServer } from '../src/server.js';
import { ADA, type Session, signedIn, start, TASK_FIELDS } from './helpers.js';

// The board's own query, `sort` included: the due-date columns name their zone in it.
const COLUMN = `query GetTasksNew($project: ID, $stateProject: ID, $assignees: [ID], $duedate: String, $first: Int, $skip: Int, $sort: String) {
  getTasksNew(project: $project, stateProject: $stateProject, assignees: $assignees, duedate: $duedate, first: $first, skip: $skip, sort: $sort) { ${TASK_FIELDS} }
}`;

type Row = {
  id: string;
  deadline: string | null;
  positionSection: number;
  positionDuedate: number;
  positionAsignee: number;
  users: { id: string }[];
};

describe('due-date buckets in the client time zone', () => {
  // 16:00 in Berlin, 10:00 in New York, already 04:00 on the 22nd in Auckland.
  const at = new Date('2026-12-21T15:00:00Z');
  for (const [deadline, zone, bucket] of [
    ['2026-12-21T23:30:00Z', 'Europe/Berlin', 'next7days'],
    ['2026-12-21T23:30:00Z', 'America/New_York', 'today'],
    ['2026-12-21T10:00:00Z', 'Pacific/Auckland', 'overdue'],
    ['2026-12-21T10:00:00Z', 'Europe/Berlin', 'today'],
    ['2026-12-20T22:59:00Z', 'Europe/Berlin', 'overdue'],
    ['2026-12-20T23:00:00Z', 'Europe/Berlin', 'today'],
    // Midnight seven days ahead is the last moment of the week, as on the client.
    ['2026-12-27T23:00:00.000Z', 'Europe/Berlin', 'next7days'],
    ['2026-12-27T23:00:00.001Z', 'Europe/Berlin', 'later'],
    ['2026-12-28T04:59:00Z', 'America/New_York', 'next7days'],
    ['2026-12-28T05:00:00.001Z', 'America/New_York', 'later'],
    [null, 'Europe/Berlin', 'unassigned'],
  ] as const) {
    test(`${deadline ?? 'no deadline'} in ${zone} is ${bucket}`, () => {
      assert.equal(dueBucket(deadline, at, zone), bucket);
    });
  }

  test('the week ends at local midnight across a daylight-saving change', () => {
    const spring = new Date('2027-03-24T11:00:00Z');
    assert.equal(midnightAfter(spring, 7, 'Europe/Berlin'), Date.parse('2027-03-30T22:00:00Z'));
    assert.equal(dueBucket('2027-03-30T22:00:00.000Z', spring, 'Europe/Berlin'), 'next7days');
    assert.equal(dueBucket('2027-03-30T22:00:00.001Z', spring, 'Europe/Berlin'), 'later');
  });

  for (const [sort, zone] of [
    ['zone:Europe/Berlin', 'Europe/Berlin'],
    ['zone:Mars/Olympus', undefined],
    ['zone:', undefined],
    ['positionSection', undefined],
    [undefined, undefined],
  ] as const) {
    test(`sort ${String(sort)} names ${String(zone)}`, () => {
      assert.equal(zoneOf(sort), zone);
    });
  }
});

describe('the seed option', () => {
  for (const [argv, env, seed] of [
    [[], {}, 'demo'],
    [['--seed', 'large'], {}, 'large'],
    [['--seed=empty'], {}, 'empty'],
    [[], { DEVSERVER_SEED: 'large' }, 'large'],
    [[], { DEVSERVER_SEED: 'lots' }, 'demo'],
  ] as const) {
    test(`${argv.join(' ') || JSON.stringify(env)} seeds ${seed}`, () => {
      assert.equal(parseOptions([...argv], { ...env }).options.seed, seed);
    });
  }
});

describe('board columns of the large demo space', () => {
  let server: DevServer;
  let ada: Session;
  let space: string;
  let states: string[];

  before(async () => {
    server = await start({ seed: 'large' });
    ada = await signedIn(server, ADA);
    const projects = await ada.gql(`query { getProjects { id name } }`);
    space = projects.data!.getProjects.find((p: { name: string }) => p.name === LARGE_SPACE).id;
    const r = await ada.gql(
      `query S($project: ID) { getStatesProject(project: $project) { id } }`,
      {
        project: space,
      },
    );
    states = r.data!.getStatesProject.map((s: { id: string }) => s.id);
  });
  after(() => server.close());

  async function pages(variables: Record<string, unknown>): Promise<Row[][]> {
    const out: Row[][] = [];
    for (let skip = 0; ; skip += 10) {
      const r = await ada.gql(COLUMN, { project: space, first: 10, skip, ...variables });
      assert.deepEqual(r.errors, []);
      out.push(r.data!.getTasksNew);
      if (r.data!.getTasksNew.length < 10) return out;
    }
  }

  const field = {
    stateProject: 'positionSection',
    duedate: 'positionDuedate',
    assignees: 'positionAsignee',
  } as const;

  async function checkColumn(name: keyof typeof field, variables: Record<string, unknown>) {
    const all = (await pages(variables)).flat();
    // Several pages each, every task once, in the grouping's order with ties by id.
    assert.ok(all.length > 20, `${name} ${JSON.stringify(variables)}: ${all.length}`);
    assert.equal(new Set(all.map((t) => t.id)).size, all.length);
    const key = field[name];
    const sorted = [...all].sort((a, b) => a[key] - b[key] || (a.id < b.id ? -1 : 1));
    assert.deepEqual(
      all.map((t) => t.id),
      sorted.map((t) => t.id),
    );
    return all;
  }

  test('every state column pages by 10 in position order, and together they hold every task', async () => {
    let total = 0;
    for (const state of states)
      total += (await checkColumn('stateProject', { stateProject: state })).length;
    assert.equal(total, LARGE_TASKS);
  });

  // A zone other than this process's own in which the seed's "today" (noon here) is today
  // now: New York's date trails a UTC one for hours after midnight, Tokyo's leads it from
  // the afternoon on, so a fixed zone would leave its "today" column empty part of each day.
  function zoneWithSeededToday(): string {
    const noon = new Date();
    noon.setHours(12, 0, 0, 0);
    const own = Intl.DateTimeFormat().resolvedOptions().timeZone;
    const zone = ['America/New_York', 'Asia/Tokyo', 'Europe/Berlin', 'Pacific/Auckland']
      .filter((candidate) => candidate !== own)
      .find((candidate) => dueBucket(noon.toISOString(), new Date(), candidate) === 'today');
    assert.ok(zone, `no zone has ${noon.toISOString()} today`);
    return zone;
  }

  test('every due-date column pages and holds only its bucket in the named zone', async () => {
    const zone = zoneWithSeededToday();
    let total = 0;
    for (const bucket of ['overdue', 'today', 'next7days', 'later', 'unassigned']) {
      const rows = await checkColumn('duedate', { duedate: bucket, sort: `zone:${zone}` });
      const at = new Date();
      assert.ok(rows.every((t) => dueBucket(t.deadline, at, zone) === bucket));
      total += rows.length;
    }
    assert.equal(total, LARGE_TASKS);
  });

  test('every assignee set pages, as an exact set', async () => {
    const me = (await ada.gql(`query { getUser { id } }`)).data!.getUser.id as string;
    const ben = (await ada.gql(`query { getUsers { id email } }`)).data!.getUsers.find(
      (u: { email: string }) => u.email.startsWith('ben@'),
    ).id as string;
    for (const set of [[], [me], [ben], [ben, me]]) {
      const rows = await checkColumn('assignees', { assignees: set });
      assert.ok(
        rows.every(
          (t) =>
            t.users
              .map((u) => u.id)
              .sort()
              .join() === [...set].sort().join(),
        ),
      );
    }
  });

  test('a deadline lands in the bucket of the zone the column names', async () => {
    // Just after tomorrow's midnight in one of two zones nine hours apart: whichever one's
    // tomorrow it is, the other still calls it today.
    const zones = ['Europe/Berlin', 'America/Los_Angeles'] as const;
    const now = new Date();
    const deadline = zones
      .map((zone) => new Date(midnightAfter(now, 1, zone) + 60_000).toISOString())
      .find((d) => dueBucket(d, now, zones[0]) !== dueBucket(d, now, zones[1]))!;
    assert.ok(deadline);
    const made = await ada.gql(
      `mutation SetTask($name: String!, $project: ID, $deadline: DateTime) { setTask(name: $name, project: $project, deadline: $deadline) { id } }`,
      { name: 'Across midnight', project: space, deadline },
    );
    const id = made.data!.setTask.id as string;
    for (const zone of zones) {
      const bucket = dueBucket(deadline, new Date(), zone);
      for (const asked of ['today', 'next7days']) {
        const rows = (await pages({ duedate: asked, sort: `zone:${zone}` })).flat();
        assert.equal(
          rows.some((t) => t.id === id),
          asked === bucket,
          `${zone} ${asked}`,
        );
      }
    }
  });
});
