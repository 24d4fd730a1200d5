import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  ADA,
  BEN,
  type Json,
  type Listener,
  listenTo,
  until,
  messages,
  type Session,
  sharedSpace,
  signedIn,
  start,
  TASK_FIELDS,
} from './helpers.js';

const SET_TASK = `mutation SetTask($id: ID, $name: String!, $project: ID, $parentTask: ID) {
  setTask(id: $id, name: $name, project: $project, parentTask: $parentTask) { ${TASK_FIELDS} }
}`;
const EDI_TASK = `mutation EdiTask($id: ID!, $name: String, $stateProject: ID, $parentTask: ID, $newproject: ID, $tags: [ID], $sprint: ID) {
  ediTask(id: $id, name: $name, stateProject: $stateProject, parentTask: $parentTask, newproject: $newproject, tags: $tags, sprint: $sprint) { ${TASK_FIELDS} }
}`;
const DEL_TASK = `mutation DelTask($task: ID!, $delSubtasks: Boolean) { delTask(task: $task, delSubtasks: $delSubtasks) { id } }`;
const DUPLICATE = `mutation DuplicateTask($id: ID, $task: ID!) { duplicateTask(id: $id, task: $task) { id } }`;
const FOLLOW = `mutation FollowTask($task: ID!) { followTask(task: $task) { id } }`;
const UNFOLLOW = `mutation UnfollowTask($task: ID!) { unfollowTask(task: $task) { id } }`;
const UPDATE_STATES = `mutation UpdateStates($ids: [ID], $positions: [Int]) { updateStates(ids: $ids, positions: $positions) }`;
const CREATE_STATE = `mutation CreateState($value: String, $position: Int, $project: ID) { createState(value: $value, position: $position, project: $project) { id } }`;
const UPDATE_STATE = `mutation UpdateState($state: ID!, $value: String, $icon: Int, $position: Int) { updateState(state: $state, value: $value, icon: $icon, position: $position) { id } }`;
const DELETE_STATE = `mutation DeleteState($state: ID!) { deleteState(state: $state) { id } }`;
const SET_TAG = `mutation SetTag($name: String!, $project: ID!, $isSprint: Boolean) { setTag(name: $name, project: $project, isSprint: $isSprint) { id } }`;
const EDI_TAG = `mutation EdiTag($id: ID!, $name: String, $tasks: [ID]) { ediTag(id: $id, name: $name, tasks: $tasks) { id } }`;
const DEL_TAG = `mutation DelTag($id: ID!) { delTag(id: $id) { id } }`;
const SET_PROJECT = `mutation SetProject($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }`;
const TASKS = `query GetTasksNew($project: ID) { getTasksNew(project: $project, first: 50) { ${TASK_FIELDS} } }`;
const STATES = `query GetStatesProject($project: ID) { getStatesProject(project: $project) { id value icon position } }`;
const TAGS = `query GetTags($project: ID) { getTags(project: $project) { id name color isSprint deletedAt } }`;
const PROJECTS = `query GetProjects { getProjects { id isPersonal users { id } } }`;
const TEAM = `query GetTeam { getTeam { id } }`;

const CYCLE = 'A task cannot be a subtask of itself or of its subtasks';

async function ok(s: Session, query: string, variables: Record<string, unknown>): Promise<Json> {
  const r = await s.gql(query, variables);
  assert.deepEqual(r.errors, []);
  return Object.values(r.data!)[0];
}

async function personalSpace(s: Session): Promise<string> {
  return (await ok(s, PROJECTS, {})).find((p: { isPersonal: boolean }) => p.isPersonal).id;
}

// Everything of one space that a write could change, as its member reads it.
async function snapshot(s: Session, project: string): Promise<Json> {
  return {
    tasks: await ok(s, TASKS, { project }),
    states: await ok(s, STATES, { project }),
    tags: await ok(s, TAGS, { project }),
  };
}

describe('membership on every task, state and tag write', () => {
  let server: DevServer;
  let ada: Session, ben: Session;
  // Ada's space in the team both belong to; Ben is not one of its members.
  let space: string;
  let ids: Record<'parent' | 'sub' | 'bens' | 'state' | 'tag' | 'list', string>;
  let states: string[];
  let events: Listener[];

  before(async () => {
    server = await start();
    [ada, ben] = await Promise.all([signedIn(server, ADA), signedIn(server, BEN)]);
    space = (await ok(ada, SET_PROJECT, { name: 'Ada alone', users: [] })).id;
    const parent = (await ok(ada, SET_TASK, { name: 'parent', project: space })).id;
    const sub = (await ok(ada, SET_TASK, { name: 'sub', project: space, parentTask: parent })).id;
    await ok(ada, FOLLOW, { task: parent });
    states = (await ok(ada, STATES, { project: space })).map((s: { id: string }) => s.id);
    const tag = (await ok(ada, SET_TAG, { name: 'mine', project: space })).id;
    const list = (await ok(ada, SET_TAG, { name: 'my list', project: space, isSprint: true })).id;
    await ok(ada, EDI_TASK, { id: parent, tags: [tag], sprint: list });
    const bens = (await ok(ben, SET_TASK, { name: "Ben's", project: await personalSpace(ben) })).id;
    ids = { parent, sub, bens, state: states[0]!, tag, list };
    const team = (await ok(ada, TEAM, {})).id;
    events = [
      await listenTo(ada, `subscription SubTask($team: ID!) { subTask(team: $team) { id } }`, {
        team,
      }),
      await listenTo(ada, `subscription SubProject { subProject { id } }`),
    ];
  });
  after(async () => {
    for (const l of events ?? []) await l.client.dispose();
    await server.close();
  });

  const cases: Array<[string, string, () => Record<string, unknown>, string]> = [
    ['SetTask in the space', SET_TASK, () => ({ name: 'in', project: space }), 'Wrong Project'],
    [
      'SetTask under a task of the space',
      SET_TASK,
      () => ({ name: 'under', parentTask: ids.parent }),
      'Wrong Task',
    ],
    [
      'EdiTask on a task of the space',
      EDI_TASK,
      () => ({ id: ids.parent, name: 'x' }),
      'Wrong Task',
    ],
    [
      'EdiTask moving his task into the space',
      EDI_TASK,
      () => ({ id: ids.bens, newproject: space }),
      'Wrong Project',
    ],
    [
      "EdiTask giving his task the space's state",
      EDI_TASK,
      () => ({ id: ids.bens, stateProject: ids.state }),
      'Wrong State',
    ],
    [
      'DelTask with its subtasks',
      DEL_TASK,
      () => ({ task: ids.parent, delSubtasks: true }),
      'Wrong Task',
    ],
    [
      'DelTask keeping its subtasks',
      DEL_TASK,
      () => ({ task: ids.parent, delSubtasks: false }),
      'Wrong Task',
    ],
    ['DuplicateTask', DUPLICATE, () => ({ task: ids.parent }), 'Wrong Task'],
    ['FollowTask', FOLLOW, () => ({ task: ids.parent }), 'Wrong Task'],
    ['UnfollowTask', UNFOLLOW, () => ({ task: ids.parent }), 'Wrong Task'],
    [
      'UpdateStates',
      UPDATE_STATES,
      () => ({ ids: [...states].reverse(), positions: states.map((_, i) => i) }),
      'Wrong State',
    ],
    [
      'CreateState',
      CREATE_STATE,
      () => ({ project: space, value: 'his', position: 9 }),
      'Wrong Project',
    ],
    [
      'UpdateState',
      UPDATE_STATE,
      () => ({ state: ids.state, value: 'his', icon: 134 }),
      'Wrong State',
    ],
    ['DeleteState', DELETE_STATE, () => ({ state: ids.state }), 'Wrong State'],
    ['SetTag', SET_TAG, () => ({ name: 'his', project: space }), 'Wrong Project'],
    ['EdiTag', EDI_TAG, () => ({ id: ids.tag, name: 'his' }), 'Wrong Tag'],
    ["EdiTag setting a list's tasks", EDI_TAG, () => ({ id: ids.list, tasks: [] }), 'Wrong Tag'],
    ['delTag', DEL_TAG, () => ({ id: ids.tag }), 'Wrong Tag'],
  ];
  for (const [name, query, variables, error] of cases) {
    test(`a team member outside the space is refused ${name}, and nothing changes`, async () => {
      const before = await snapshot(ada, space);
      const heard = events.map((l) => l.events.length);
      assert.deepEqual(messages(await ben.gql(query, variables())), [error]);
      assert.deepEqual(await snapshot(ada, space), before);
      await new Promise((r) => setTimeout(r, 50));
      assert.deepEqual(
        events.map((l) => l.events.length),
        heard,
      );
    });
  }

  test("a space's last state cannot be deleted, by the service either", async () => {
    const own = (await ok(ada, SET_PROJECT, { name: 'Few states', users: [] })).id;
    const all = (await ok(ada, STATES, { project: own })).map((s: { id: string }) => s.id);
    for (const id of all.slice(1)) await ok(ada, DELETE_STATE, { state: id });
    const before = await snapshot(ada, own);
    assert.deepEqual(messages(await ada.gql(DELETE_STATE, { state: all[0] })), [
      'A space keeps at least one state',
    ]);
    assert.deepEqual(await snapshot(ada, own), before);
  });
});

describe('parent tasks', () => {
  let server: DevServer;
  let ada: Session, ben: Session;
  let space: string;
  // a ← b ← c: b is a's subtask, c is b's.
  let a: string, b: string, c: string;

  before(async () => {
    server = await start();
    [ada, ben] = await Promise.all([signedIn(server, ADA), signedIn(server, BEN)]);
    space = await personalSpace(ada);
    a = (await ok(ada, SET_TASK, { name: 'a', project: space })).id;
    b = (await ok(ada, SET_TASK, { name: 'b', project: space, parentTask: a })).id;
    c = (await ok(ada, SET_TASK, { name: 'c', project: space, parentTask: b })).id;
  });
  after(() => server.close());

  const parents = async () => {
    const rows: Json[] = await ok(ada, TASKS, { project: space });
    return Object.fromEntries(
      rows.filter((t) => [a, b, c].includes(t.id)).map((t) => [t.name, t.parentTask?.id ?? null]),
    );
  };

  const refused: Array<[string, () => [string, Record<string, unknown>], string]> = [
    ['a task under itself', () => [EDI_TASK, { id: a, parentTask: a }], CYCLE],
    ['a task under its own subtask', () => [EDI_TASK, { id: a, parentTask: b }], CYCLE],
    ["a task under its subtask's subtask", () => [EDI_TASK, { id: a, parentTask: c }], CYCLE],
    [
      'a repeated create that hangs a task under its subtask',
      () => [SET_TASK, { id: a, name: 'a', project: space, parentTask: c }],
      CYCLE,
    ],
  ];
  for (const [name, make, error] of refused) {
    test(`EdiTask and SetTask refuse ${name}`, async () => {
      const before = await parents();
      const [query, variables] = make();
      assert.deepEqual(messages(await ada.gql(query, variables)), [error]);
      assert.deepEqual(await parents(), before);
    });
  }

  test('a parent in another space is refused on SetTask and EdiTask', async () => {
    const launch = (await sharedSpace(ada)).id;
    const foreign = (await ok(ada, SET_TASK, { name: 'in launch', project: launch })).id;
    assert.deepEqual(messages(await ada.gql(EDI_TASK, { id: c, parentTask: foreign })), [
      'Wrong Task',
    ]);
    assert.deepEqual(
      messages(await ada.gql(SET_TASK, { name: 'x', project: space, parentTask: foreign })),
      ['Wrong Task'],
    );
    assert.deepEqual(await parents(), { a: null, b: a, c: b });
  });

  test('moving a subtask up the tree is no cycle', async () => {
    await ok(ada, EDI_TASK, { id: c, parentTask: a });
    assert.deepEqual(await parents(), { a: null, b: a, c: a });
    await ok(ada, EDI_TASK, { id: c, parentTask: b });
  });

  test('a parent moved to another space leaves its subtasks behind as top-level tasks', async () => {
    const launch = (await sharedSpace(ada)).id;
    const team = (await ok(ben, TEAM, {})).id;
    const parent = (await ok(ada, SET_TASK, { name: 'moving parent', project: launch })).id;
    const sub = (await ok(ada, SET_TASK, { name: 'stays', project: launch, parentTask: parent }))
      .id;
    const heard = await listenTo(
      ben,
      `subscription SubTask($team: ID!) { subTask(team: $team) { id parentTask { id } } }`,
      { team },
    );
    try {
      await ok(ada, EDI_TASK, { id: parent, newproject: space });
      const row = async () =>
        (await ok(ben, TASKS, { project: launch })).find((t: { id: string }) => t.id === sub);
      assert.equal((await row()).parentTask, null);
      const subEvents = () => heard.events.filter((e: { id: string }) => e.id === sub);
      await new Promise((r) => setTimeout(r, 50));
      assert.deepEqual(subEvents(), [{ id: sub, parentTask: null }]);
      // Deleting the moved parent with its subtasks no longer reaches into the space it left.
      await ok(ada, DEL_TASK, { task: parent, delSubtasks: true });
      assert.equal((await row())?.deletedAt, null);
    } finally {
      await heard.client.dispose();
    }
  });
});

describe('the task events each write sends to the other members', () => {
  let server: DevServer;
  let ada: Session, ben: Session;
  let launch: string;
  let heard: Listener;

  before(async () => {
    server = await start();
    [ada, ben] = await Promise.all([signedIn(server, ADA), signedIn(server, BEN)]);
    launch = (await sharedSpace(ada)).id;
    heard = await listenTo(
      ben,
      `subscription SubTask($team: ID!) { subTask(team: $team) { id name deletedAt parentTask { id } followers { id } project { id } } }`,
      { team: (await ok(ben, TEAM, {})).id },
    );
  });
  after(async () => {
    await heard?.client.dispose();
    await server.close();
  });

  // A parent with one subtask in the shared space, made before listening to what follows.
  async function family(): Promise<{ parent: string; sub: string }> {
    const parent = (await ok(ada, SET_TASK, { name: 'parent', project: launch })).id;
    const sub = (await ok(ada, SET_TASK, { name: 'sub', project: launch, parentTask: parent })).id;
    return { parent, sub };
  }

  type Heard = Array<Record<string, unknown>>;
  const cases: Array<[string, (ids: { parent: string; sub: string }) => Promise<Heard>]> = [
    [
      'SetTask announces the new task',
      async () => {
        const id = (await ok(ada, SET_TASK, { name: 'new', project: launch })).id;
        return [{ id, name: 'new', deletedAt: null }];
      },
    ],
    [
      'EdiTask announces the edited task',
      async ({ parent }) => {
        await ok(ada, EDI_TASK, { id: parent, name: 'renamed' });
        return [{ id: parent, name: 'renamed' }];
      },
    ],
    [
      'DuplicateTask announces the copy',
      async ({ parent }) => {
        const id = (await ok(ada, DUPLICATE, { task: parent })).id;
        return [{ id, name: 'parent', deletedAt: null }];
      },
    ],
    [
      'DelTask with its subtasks announces both as deleted',
      async ({ parent, sub }) => {
        await ok(ada, DEL_TASK, { task: parent, delSubtasks: true });
        return [
          { id: parent, deletedAt: 'set' },
          { id: sub, deletedAt: 'set' },
        ];
      },
    ],
    [
      'DelTask keeping its subtasks announces the parent deleted and the subtask detached',
      async ({ parent, sub }) => {
        await ok(ada, DEL_TASK, { task: parent, delSubtasks: false });
        return [
          { id: parent, deletedAt: 'set' },
          { id: sub, deletedAt: null, parentTask: null },
        ];
      },
    ],
    [
      'FollowTask and UnfollowTask announce the followers',
      async ({ parent }) => {
        await ok(ada, FOLLOW, { task: parent });
        await ok(ada, UNFOLLOW, { task: parent });
        const adaId = (await ok(ada, `query GetUser { getUser { id } }`, {})).id;
        return [
          { id: parent, followers: [{ id: adaId }] },
          { id: parent, followers: [] },
        ];
      },
    ],
    [
      'moving a parent to a space Ben is not in tells him of it and of the subtask left behind',
      async ({ parent, sub }) => {
        await ok(ada, EDI_TASK, { id: parent, newproject: await personalSpace(ada) });
        return [{ id: parent }, { id: sub, parentTask: null, project: { id: launch } }];
      },
    ],
  ];
  for (const [name, act] of cases) {
    test(name, async () => {
      const ids = await family();
      await until(() => heard.events.some((e: { id: string }) => e.id === ids.sub));
      const from = heard.events.length;
      const expected = await act(ids);
      await until(() => heard.events.length >= from + expected.length);
      await new Promise((r) => setTimeout(r, 50));
      const got = heard.events
        .slice(from)
        .map((event: Json, i: number) =>
          Object.fromEntries(
            Object.keys(expected[i] ?? event).map((key) => [
              key,
              key === 'deletedAt' && event[key] ? 'set' : event[key],
            ]),
          ),
        );
      assert.deepEqual(got, expected);
    });
  }
});

describe('completion and copies', () => {
  let server: DevServer;
  let ada: Session;
  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
  });
  after(() => server.close());

  const POSITIONED = `mutation SetTask($id: ID, $name: String!, $project: ID, $positionSection: Float) {
    setTask(id: $id, name: $name, project: $project, positionSection: $positionSection) { ${TASK_FIELDS} }
  }`;
  const EDIT_STATE = `mutation EdiTask($id: ID!, $stateProject: ID) { ediTask(id: $id, stateProject: $stateProject) { id stateProject { id } completedAt } }`;
  const ONE = `query GetTask($id: ID!) { getTask(id: $id) { id completedAt } }`;

  test('the done column is the first with a done name, else the right-most, also after column changes', async () => {
    const project = (await ok(ada, SET_PROJECT, { name: 'Completion' })).id;
    const states = await ok(ada, STATES, { project });
    const [first, , last] = states as { id: string }[];
    // Columns: todo, "  Done " in the middle, and a right-most "Shipped".
    await ok(ada, UPDATE_STATE, { state: states[1].id, value: '  Done ' });
    await ok(ada, UPDATE_STATE, { state: last!.id, value: 'Shipped' });
    const task = (await ok(ada, SET_TASK, { name: 'Ship it', project })).id;
    const into = async (state: string) =>
      (await ok(ada, EDIT_STATE, { id: task, stateProject: state })).completedAt;
    assert.notEqual(await into(states[1].id), null, 'a column named Done finishes the task');
    assert.equal(await into(last!.id), null, 'the right-most column is not done beside a Done');
    // Renamed away, "Done" no longer finishes; the right-most column does, at once.
    await ok(ada, UPDATE_STATE, { state: states[1].id, value: 'Review' });
    assert.notEqual((await ok(ada, ONE, { id: task })).completedAt, null);
    assert.equal(await into(first!.id), null);
  });

  test('a copy sorts right after its source, also at clock-sized positions', async () => {
    const project = (await sharedSpace(ada)).id;
    for (const positionSection of [Date.now(), 3.5, -2]) {
      const source = await ok(ada, POSITIONED, { name: 'Source', project, positionSection });
      const copy = await ok(ada, DUPLICATE, { task: source.id });
      const read = (await ok(ada, TASKS, { project })).find(
        (t: { id: string }) => t.id === copy.id,
      );
      assert.ok(
        read.positionSection > positionSection,
        `${read.positionSection} after ${positionSection}`,
      );
      assert.ok(
        read.positionSection - positionSection < 0.01 * Math.max(1, Math.abs(positionSection)),
      );
    }
  });
});
