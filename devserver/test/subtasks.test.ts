import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  demoTrio,
  listenTo,
  messages,
  type Session,
  sharedSpace,
  start,
  until,
} from './helpers.js';

const MAKE = `mutation SetTask($name: String!, $project: ID, $parentTask: ID) {
  setTask(name: $name, project: $project, parentTask: $parentTask) { id }
}`;
const MOVE = `mutation UpdateSubtaskPosition($task: ID!, $position: Float!) {
  updateSubtaskPosition(task: $task, position: $position)
}`;
const ONE = `query GetTask($id: ID!) { getTask(id: $id) { id userPosition } }`;
const CHILDREN = `query GetTasksNew($project: ID, $parentTask: ID, $first: Int, $skip: Int) {
  getTasksNew(project: $project, parentTask: $parentTask, first: $first, skip: $skip) { id }
}`;
const SUB_TASK = `subscription SubTask($team: ID!) { subTask(team: $team) { id userPosition } }`;

describe('subtasks: their order and their listing', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let spaceId: string, personalId: string, teamId: string;
  let parent: string, grandchild: string;
  const children: string[] = [];

  const make = async (who: Session, name: string, project: string, parentTask?: string) => {
    const r = await who.gql(MAKE, { name, project, parentTask });
    assert.deepEqual(messages(r), []);
    return r.data!.setTask.id as string;
  };
  const positionOf = async (id: string) =>
    (await ada.gql(ONE, { id })).data!.getTask.userPosition as number;

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await demoTrio(server);
    spaceId = (await sharedSpace(ada)).id;
    personalId = (
      await ada.gql(`query GetProjects { getProjects { id isPersonal } }`)
    ).data!.getProjects.find((p: { isPersonal: boolean }) => p.isPersonal).id;
    teamId = (await ada.gql(`query GetTeam { getTeam { id } }`)).data!.getTeam.id;
    parent = await make(ada, 'parent', spaceId);
    for (const name of ['c0', 'c1', 'c2']) children.push(await make(ada, name, spaceId, parent));
    grandchild = await make(ada, 'grandchild', spaceId, children[0]);
  });
  after(() => server.close());

  test("a member's move is stored and reaches the space's other sessions only", async () => {
    const forBen = await listenTo(ben, SUB_TASK, { team: teamId });
    const forAda = await listenTo(ada, SUB_TASK, { team: teamId });
    try {
      const r = await ben.gql(MOVE, { task: children[2], position: -50.5 });
      assert.deepEqual(messages(r), []);
      assert.equal(r.data!.updateSubtaskPosition, true);
      assert.equal(await positionOf(children[2]!), -50.5);
      await until(() => forAda.events.length > 0);
      assert.deepEqual(forAda.events, [{ id: children[2], userPosition: -50.5 }]);
      // The mover's own session has the answer already.
      await new Promise((r) => setTimeout(r, 150));
      assert.deepEqual(forBen.events, []);
    } finally {
      await Promise.all([forBen.client.dispose(), forAda.client.dispose()]);
    }
  });

  const refusals: Array<[string, () => Session, () => string, string]> = [
    ['a member of another team', () => cleo, () => children[1]!, 'Wrong Task'],
    ["a teammate outside the task's space", () => ben, () => 'personal', 'Wrong Task'],
  ];
  for (const [who, session, task, error] of refusals) {
    test(`${who} cannot move a subtask`, async () => {
      let id = task();
      if (id === 'personal') {
        const own = await make(ada, 'own parent', personalId);
        id = await make(ada, 'own child', personalId, own);
      }
      const before = await positionOf(id);
      assert.deepEqual(messages(await session().gql(MOVE, { task: id, position: 1 })), [error]);
      assert.equal(await positionOf(id), before);
    });
  }

  test('a teammate outside the space cannot read one of its tasks', async () => {
    const own = await make(ada, 'private', personalId);
    assert.deepEqual(messages(await ben.gql(ONE, { id: own })), ['Wrong Task']);
    assert.deepEqual(messages(await ada.gql(ONE, { id: own })), []);
  });

  test('a position that is not a finite number is refused and changes nothing', async () => {
    const before = await positionOf(children[1]!);
    for (const literal of ['1e999', '-1e999']) {
      const r = await ada.gql(
        `mutation { updateSubtaskPosition(task: "${children[1]}", position: ${literal}) }`,
      );
      assert.deepEqual(messages(r), ['Invalid position'], literal);
    }
    assert.equal(await positionOf(children[1]!), before);
  });

  test('a parent filter lists its direct children only, page by page', async () => {
    const ids = async (variables: Record<string, unknown>) => {
      const r = await ada.gql(CHILDREN, variables);
      assert.deepEqual(messages(r), []);
      return (r.data!.getTasksNew as Array<{ id: string }>).map((t) => t.id);
    };
    const all = await ids({ project: spaceId, parentTask: parent, first: 50 });
    assert.deepEqual([...all].sort(), [...children].sort());
    assert.ok(!all.includes(grandchild));
    const pages = [
      ...(await ids({ project: spaceId, parentTask: parent, first: 2 })),
      ...(await ids({ project: spaceId, parentTask: parent, first: 2, skip: 2 })),
    ];
    assert.deepEqual(pages, all);
    assert.deepEqual(await ids({ parentTask: children[0], first: 50 }), [grandchild]);
  });

  test('the parent filter keeps the membership checks', async () => {
    const r = await cleo.gql(CHILDREN, { project: spaceId, parentTask: parent });
    assert.deepEqual(messages(r), ['Wrong Project']);
    // Without a space, only the caller's own spaces are searched.
    const loose = await cleo.gql(CHILDREN, { parentTask: parent });
    assert.deepEqual(messages(loose), []);
    assert.deepEqual(loose.data!.getTasksNew, []);
    const own = await make(ada, 'hidden parent', personalId);
    await make(ada, 'hidden child', personalId, own);
    const ben2 = await ben.gql(CHILDREN, { parentTask: own });
    assert.deepEqual(ben2.data!.getTasksNew, []);
  });
});
