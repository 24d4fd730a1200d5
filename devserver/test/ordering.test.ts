import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  GET_TASKS,
  type Listener,
  listenTo,
  messages,
  type Session,
  SET_TASK,
  signedIn,
  start,
  until,
} from './helpers.js';

const STATES = `query S($project: ID) { getStatesProject(project: $project) { id position value } }`;
const UPDATE_STATES = `mutation UpdateStates($ids: [ID], $positions: [Int]) {
  updateStates(ids: $ids, positions: $positions)
}`;
const UPDATE_STATE = `mutation UpdateState($state: ID!, $value: String) { updateState(state: $state, value: $value) { id } }`;
const DELETE_STATE = `mutation DeleteState($state: ID!) { deleteState(state: $state) { id } }`;
const CREATE_STATE = `mutation CreateState($value: String, $position: Int, $project: ID) {
  createState(value: $value, position: $position, project: $project) { id position }
}`;
const MOVE = `mutation EdiTask($id: ID!, $positionSection: Float, $positionDuedate: Float, $positionAsignee: Float, $deadline: DateTime, $users: [ID]) {
  ediTask(id: $id, positionSection: $positionSection, positionDuedate: $positionDuedate,
    positionAsignee: $positionAsignee, deadline: $deadline, users: $users) { id }
}`;
const SUB_PROJECT = `subscription SubProject { subProject { id } }`;

type State = { id: string; position: number; value: string };

describe('the order of columns and of the tasks in them', () => {
  let server: DevServer;
  let ada: Session;
  let ben: Session;
  let benId: string;
  let spaceId: string;
  const listeners: Listener[] = [];

  const states = async (): Promise<State[]> =>
    (await ada.gql(STATES, { project: spaceId })).data!.getStatesProject;

  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
    ben = await signedIn(server, BEN);
    benId = (await ben.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    const created = await ada.gql(
      `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`,
      { name: 'Ordering', users: [benId] },
    );
    spaceId = created.data!.setProject.id;
  });
  afterEach(() => {
    for (const l of listeners.splice(0)) void l.client.dispose();
  });
  after(() => server.close());

  test('a new space numbers its columns from 1 and a new column goes after the highest', async () => {
    assert.deepEqual(
      (await states()).map((s) => s.position),
      [1, 2, 3],
    );
    const r = await ada.gql(CREATE_STATE, { value: 'Review', project: spaceId });
    assert.equal(r.data!.createState.position, 4);
  });

  test('columns are listed by position, equal ones by id, and the members hear of a reorder', async () => {
    const before = await states();
    const forBen = await listenTo(ben, SUB_PROJECT);
    listeners.push(forBen);
    const ids = before.map((s) => s.id);
    const positions = ids.map((_id, i) => (i === 0 ? 5 : 2));
    assert.deepEqual(messages(await ada.gql(UPDATE_STATES, { ids, positions })), []);
    const tied = [...ids.slice(1)].sort();
    assert.deepEqual(
      (await states()).map((s) => s.id),
      [...tied, ids[0]],
    );
    await until(() => forBen.events.length > 0);
    assert.deepEqual(
      forBen.events.map((e) => e.id),
      [spaceId],
    );
  });

  test('the members hear of a column added, renamed and removed, the author does not', async () => {
    const cases: Array<[string, () => ReturnType<Session['gql']>]> = [
      ['added', () => ada.gql(CREATE_STATE, { value: 'Later', project: spaceId })],
      [
        'renamed',
        async () =>
          ada.gql(UPDATE_STATE, { state: (await states()).at(-1)!.id, value: 'Much later' }),
      ],
      ['removed', async () => ada.gql(DELETE_STATE, { state: (await states()).at(-1)!.id })],
    ];
    for (const [what, write] of cases) {
      const forBen = await listenTo(ben, SUB_PROJECT);
      const forAda = await listenTo(ada, SUB_PROJECT);
      listeners.push(forBen, forAda);
      assert.deepEqual(messages(await write()), [], what);
      await until(() => forBen.events.length > 0);
      assert.deepEqual(
        forBen.events.map((e) => e.id),
        [spaceId],
        what,
      );
      assert.deepEqual(forAda.events, [], what);
    }
  });

  for (const [name, positions] of [
    ['a fraction', [1.5]],
    ['a missing entry', [null]],
  ] as const) {
    test(`a reorder with ${name} is refused and changes nothing`, async () => {
      const before = await states();
      const ids = before.map((s) => s.id);
      const sent = ids.map((_id, i) => (i === 0 ? positions[0] : i + 10));
      const r = await ada.gql(UPDATE_STATES, { ids, positions: sent });
      assert.equal(messages(r).length, 1);
      assert.deepEqual(await states(), before);
    });
  }

  test("each board column lists its tasks by its grouping's position, unpositioned last, ties by id", async () => {
    const first = (await states())[0]!.id;
    const ids: string[] = [];
    for (let i = 0; i < 5; i += 1) {
      const r = await ada.gql(SET_TASK, {
        name: `t${i}`,
        project: spaceId,
        stateProject: first,
        users: [benId],
      });
      ids.push(r.data!.setTask.id);
    }
    // Section: 3, 0, 3, -1, 2. Due date and assignee: the reverse order of creation.
    const section = [3, 0, 3, -1, 2];
    const tomorrow = new Date(Date.now() + 36 * 3600 * 1000).toISOString();
    for (const [i, id] of ids.entries()) {
      const r = await ada.gql(MOVE, {
        id,
        positionSection: section[i],
        positionDuedate: 10 - i,
        positionAsignee: 20 - i,
        deadline: tomorrow,
      });
      assert.deepEqual(messages(r), []);
    }
    const order = async (variables: Record<string, unknown>) =>
      (
        (await ada.gql(GET_TASKS, { project: spaceId, first: 50, ...variables })).data!
          .getTasksNew as Array<{ id: string }>
      ).map((t) => t.id);
    const tiedAt3 = [ids[0]!, ids[2]!].sort();
    assert.deepEqual(await order({ stateProject: first }), [ids[3], ids[4], ...tiedAt3, ids[1]]);
    const reversed = [...ids].reverse();
    assert.deepEqual(await order({ duedate: 'next7days' }), reversed);
    assert.deepEqual(await order({ assignees: [benId] }), reversed);
  });

  test('subtasks come by their own position, unpositioned ones last by creation', async () => {
    const make = async (name: string, parentTask?: string) =>
      (
        await ada.gql(
          `mutation SetTask($name: String!, $project: ID, $parentTask: ID) {
            setTask(name: $name, project: $project, parentTask: $parentTask) { id }
          }`,
          { name, project: spaceId, parentTask },
        )
      ).data!.setTask.id as string;
    const parent = await make('parent');
    const subs: string[] = [];
    for (const name of ['s0', 's1', 's2', 's3']) subs.push(await make(name, parent));
    const place = async (task: string, position: number) =>
      assert.deepEqual(
        messages(
          await ada.gql(
            `mutation P($task: ID!, $position: Float!) { updateSubtaskPosition(task: $task, position: $position) }`,
            { task, position },
          ),
        ),
        [],
      );
    await place(subs[0]!, 0);
    await place(subs[1]!, 0);
    await place(subs[2]!, 900);
    await place(subs[3]!, -5);
    const r = await ada.gql(
      `query T($id: ID!) { getTask(id: $id) { subtasks { id createdAt } } }`,
      { id: parent },
    );
    const rows: Array<{ id: string; createdAt: string }> = r.data!.getTask.subtasks;
    // Two made in one millisecond fall back to their ids.
    const loose = rows
      .filter((t) => t.id === subs[0] || t.id === subs[1])
      .sort((a, b) => a.createdAt.localeCompare(b.createdAt) || (a.id < b.id ? -1 : 1))
      .map((t) => t.id);
    assert.deepEqual(loose.length, 2);
    assert.deepEqual(
      rows.map((t) => t.id),
      [subs[3], subs[2], ...loose],
    );
  });
});
