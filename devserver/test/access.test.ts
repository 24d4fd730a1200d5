import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  DEL_TASK,
  demoTrio,
  EDI_TASK,
  GET_TASKS,
  messages,
  type Session,
  SET_TASK,
  sharedSpace,
  start,
} from './helpers.js';

const GET_TASK = `query GetTask($id: ID!) { getTask(id: $id) { id name } }`;

describe('membership of team and space', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let spaceId: string;
  let taskId: string;
  let stateId: string;

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await demoTrio(server);
    spaceId = (await sharedSpace(ada)).id;
    const tasks = await ada.gql(GET_TASKS, { project: spaceId, first: 1 });
    taskId = tasks.data!.getTasksNew[0].id;
    stateId = tasks.data!.getTasksNew[0].stateProject.id;
  });
  after(() => server.close());

  // The last column marks reads, which a member repeats to show the refusal is about membership.
  const cases: Array<[string, () => [string, Record<string, unknown>], string, boolean]> = [
    ["list the space's tasks", () => [GET_TASKS, { project: spaceId }], 'Wrong Project', true],
    ['read one task', () => [GET_TASK, { id: taskId }], 'Wrong Task', true],
    [
      "read the space's states",
      () => [
        `query GetStatesProject($project: ID) { getStatesProject(project: $project) { id } }`,
        { project: spaceId },
      ],
      'Wrong Project',
      true,
    ],
    [
      "read the space's tags",
      () => [
        `query GetTags($project: ID) { getTags(project: $project) { id } }`,
        { project: spaceId },
      ],
      'Wrong Project',
      true,
    ],
    ['rename a task', () => [EDI_TASK, { id: taskId, name: 'taken over' }], 'Wrong Task', false],
    ['delete a task', () => [DEL_TASK, { task: taskId }], 'Wrong Task', false],
    [
      'create a task in the space',
      () => [SET_TASK, { name: 'intruder', project: spaceId }],
      'Wrong Project',
      false,
    ],
    [
      'rename a state of the space',
      () => [
        `mutation UpdateState($state: ID!, $value: String) { updateState(state: $state, value: $value) { id } }`,
        { state: stateId, value: 'x' },
      ],
      'Wrong State',
      false,
    ],
  ];
  for (const [name, make, error, read] of cases) {
    test(`a member of another team cannot ${name}`, async () => {
      const [query, variables] = make();
      assert.deepEqual(messages(await cleo.gql(query, variables)), [error]);
      if (read) assert.deepEqual((await ben.gql(query, variables)).errors, []);
    });
  }

  test("the intruder's writes left no trace", async () => {
    const r = await ada.gql(GET_TASKS, { project: spaceId, name: 'intruder' });
    assert.deepEqual(r.data!.getTasksNew, []);
    const states = await ada.gql(
      `query S($project: ID) { getStatesProject(project: $project) { id value } }`,
      { project: spaceId },
    );
    assert.ok(!states.data!.getStatesProject.some((s: { value: string }) => s.value === 'x'));
  });

  test('the task is unchanged after the refused edits', async () => {
    const r = await ada.gql(GET_TASK, { id: taskId });
    assert.notEqual(r.data!.getTask.name, 'taken over');
  });

  test("the other team's member does not see the space at all", async () => {
    const r = await cleo.gql(`query GetProjects { getProjects { id } }`);
    assert.ok(!r.data!.getProjects.some((p: { id: string }) => p.id === spaceId));
    const all = await cleo.gql(GET_TASKS, {});
    assert.ok(
      !all.data!.getTasksNew.some((t: { project: { id: string } }) => t.project.id === spaceId),
    );
  });

  test("SetTask with another user's existing task id is refused and changes nothing", async () => {
    const bens = await ben.gql(SET_TASK, { name: "Ben's own", project: spaceId });
    const id = bens.data!.setTask.id;
    for (const [who, space] of [
      [ada, spaceId],
      [cleo, undefined],
    ] as const) {
      const r = await who.gql(SET_TASK, { id, name: 'overwritten', project: space });
      assert.deepEqual(messages(r), ['Id already in use']);
    }
    const r = await ben.gql(GET_TASK, { id });
    assert.equal(r.data!.getTask.name, "Ben's own");
  });

  test('SetTask with a fresh client-chosen id creates the task under that id', async () => {
    const id = 'c' + 'k'.repeat(24);
    const r = await ada.gql(SET_TASK, { id, name: 'chosen id', project: spaceId });
    assert.equal(r.data!.setTask.id, id);
    // Sending the same create again is an upsert of one's own task.
    const again = await ada.gql(SET_TASK, { id, name: 'chosen id, again', project: spaceId });
    assert.equal(again.data!.setTask.name, 'chosen id, again');
  });

  for (const [name, variables, error] of [
    [
      'a state of another space',
      (personalState: string) => ({ stateProject: personalState }),
      'Wrong State',
    ],
    [
      'an assignee who is not a member',
      (_: string, cleoId: string) => ({ users: [cleoId] }),
      'Wrong User',
    ],
  ] as const) {
    test(`EdiTask refuses ${name}`, async () => {
      const projects = await ada.gql(`query GetProjects { getProjects { id isPersonal } }`);
      const personal = projects.data!.getProjects.find(
        (p: { isPersonal: boolean }) => p.isPersonal,
      ).id;
      const states = await ada.gql(
        `query S($project: ID) { getStatesProject(project: $project) { id } }`,
        { project: personal },
      );
      const cleoId = (await cleo.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
      const r = await ada.gql(EDI_TASK, {
        id: taskId,
        ...variables(states.data!.getStatesProject[0].id, cleoId),
      });
      assert.deepEqual(messages(r), [error]);
    });
  }

  test('an operation without a resolver says so', async () => {
    const r = await ada.gql(`query GetTeamData($doc: ID) { getTeamData(doc: $doc) { name } }`, {
      doc: taskId,
    });
    assert.deepEqual(messages(r), ['not available in the development service']);
  });
});
