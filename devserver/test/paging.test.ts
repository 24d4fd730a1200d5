import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  DEL_TASK,
  EDI_TASK,
  GET_TASKS,
  type Session,
  SET_TASK,
  signedIn,
  start,
} from './helpers.js';

type Row = { id: string; deletedAt: string | null; stateProject: { id: string } };

describe('paging of task lists', () => {
  let server: DevServer;
  let ada: Session;
  let spaceId: string;
  let deleted: string[];
  let firstState: string;

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    const ben = await signedIn(server, BEN);
    const benId = (await ben.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    const created = await ada.gql(
      `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`,
      { name: 'Paging', users: [benId] },
    );
    spaceId = created.data!.setProject.id;
    const states = await ada.gql(
      `query S($project: ID) { getStatesProject(project: $project) { id } }`,
      { project: spaceId },
    );
    firstState = states.data!.getStatesProject[0].id;
    const ids: string[] = [];
    for (let i = 0; i < 27; i++) {
      const r = await ada.gql(SET_TASK, {
        name: `task ${i}`,
        project: spaceId,
        stateProject: firstState,
      });
      ids.push(r.data!.setTask.id);
    }
    // Deleted ones sit in the first page, the second and the single column.
    deleted = [ids[26]!, ids[3]!, ids[10]!];
    for (const id of deleted) await ada.gql(DEL_TASK, { task: id });
  });
  after(() => server.close());

  test('20 a page, then the rest, each task once and never a deleted one', async () => {
    const one = await ada.gql(GET_TASKS, { project: spaceId, first: 20, skip: 0 });
    const two = await ada.gql(GET_TASKS, { project: spaceId, first: 20, skip: 20 });
    const three = await ada.gql(GET_TASKS, { project: spaceId, first: 20, skip: 40 });
    const rows: Row[] = [...one.data!.getTasksNew, ...two.data!.getTasksNew];
    assert.deepEqual(
      [one.data!.getTasksNew.length, two.data!.getTasksNew.length, three.data!.getTasksNew.length],
      [20, 4, 0],
    );
    assert.equal(new Set(rows.map((r) => r.id)).size, 24);
    assert.ok(rows.every((r) => r.deletedAt === null && !deleted.includes(r.id)));
  });

  for (const [name, variables, size] of [
    ['a list without first', {}, 20],
    ['a board column without first', { stateProject: 'first' }, 10],
  ] as const) {
    test(`${name} gives ${size} rows`, async () => {
      const vars = {
        project: spaceId,
        ...('stateProject' in variables ? { stateProject: firstState } : {}),
      };
      const r = await ada.gql(GET_TASKS, vars);
      assert.equal(r.data!.getTasksNew.length, size);
    });
  }

  test("a task moved to another column leaves the first column's pages", async () => {
    const states = await ada.gql(
      `query S($project: ID) { getStatesProject(project: $project) { id } }`,
      { project: spaceId },
    );
    const second = states.data!.getStatesProject[1].id;
    const page = await ada.gql(GET_TASKS, {
      project: spaceId,
      stateProject: firstState,
      first: 10,
    });
    const moved = page.data!.getTasksNew[0].id;
    await ada.gql(EDI_TASK, { id: moved, stateProject: second });
    const all = await ada.gql(GET_TASKS, {
      project: spaceId,
      stateProject: firstState,
      first: 100,
    });
    assert.equal(all.data!.getTasksNew.length, 23);
    assert.ok(!all.data!.getTasksNew.some((r: Row) => r.id === moved));
    const there = await ada.gql(GET_TASKS, { project: spaceId, stateProject: second });
    assert.deepEqual(
      there.data!.getTasksNew.map((r: Row) => r.id),
      [moved],
    );
  });
});
