import { ApolloClient, gql, InMemoryCache } from '@apollo/client';
import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { EDI_TASK, GET_STATES_PROJECT, GET_TASKS } from '../../js/queries';
import type { StateType, Task, TaskUpdater } from '../../js/types';
import { providersWrapper } from '../../test/render';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { byPosition, positionOf } from '../../utils/helpers/positions';
import { dragVariables, type DropResult, useTaskDragging } from './use-task-dragging';

describe('what a drop changes besides the position', () => {
  const due = (value: string) => ({ id: value, value });
  // 29 March 2026: Berlin moves from +01:00 to +02:00 at 02:00.
  const berlin = { now: new Date('2026-03-29T10:00:00Z'), timeZone: 'Europe/Berlin' };
  // 1 November 2026: New York moves from -04:00 to -05:00 at 02:00.
  const newYork = { now: new Date('2026-10-31T16:00:00Z'), timeZone: 'America/New_York' };

  it.each<[string, Parameters<typeof dragVariables>[0], unknown]>([
    [
      'into Overdue: yesterday at midnight',
      { grouping: 'duedate', column: due('overdue'), sameColumn: false, ...berlin },
      { deadline: '2026-03-27T23:00:00.000Z' },
    ],
    [
      'into Today: midnight before the clocks change',
      { grouping: 'duedate', column: due('today'), sameColumn: false, ...berlin },
      { deadline: '2026-03-28T23:00:00.000Z' },
    ],
    [
      'into Next 7 Days: midnight a week on, in summer time',
      { grouping: 'duedate', column: due('next7days'), sameColumn: false, ...berlin },
      { deadline: '2026-04-04T22:00:00.000Z' },
    ],
    [
      'into Later: midnight two weeks on',
      { grouping: 'duedate', column: due('later'), sameColumn: false, ...berlin },
      { deadline: '2026-04-11T22:00:00.000Z' },
    ],
    [
      'into Today the day before the clocks go back',
      { grouping: 'duedate', column: due('today'), sameColumn: false, ...newYork },
      { deadline: '2026-10-31T04:00:00.000Z' },
    ],
    [
      'into Next 7 Days across the clocks going back',
      { grouping: 'duedate', column: due('next7days'), sameColumn: false, ...newYork },
      { deadline: '2026-11-07T05:00:00.000Z' },
    ],
    [
      'into No Due Date',
      { grouping: 'duedate', column: due('unassigned'), sameColumn: false, ...berlin },
      { deadline: null },
    ],
    [
      'within its own due-date column: the deadline stays',
      { grouping: 'duedate', column: due('next7days'), sameColumn: true, ...berlin },
      {},
    ],
    [
      'into a column of the section grouping',
      { grouping: 'section', column: { id: 's2', value: 'Doing' }, sameColumn: false, ...berlin },
      { stateProject: 's2' },
    ],
    [
      'within one column of the section grouping',
      { grouping: 'section', column: { id: 's2', value: 'Doing' }, sameColumn: true, ...berlin },
      { stateProject: 's2' },
    ],
    [
      'without a grouping',
      { grouping: undefined, column: { id: 's1' }, sameColumn: false, ...berlin },
      { stateProject: 's1' },
    ],
    [
      'into No Assignees',
      {
        grouping: 'assignee',
        column: { id: 'no-assignees', value: 'No Assignees', ids: [] },
        sameColumn: false,
        ...berlin,
      },
      { users: [] },
    ],
    [
      'into the column of two assignees',
      {
        grouping: 'assignee',
        column: { id: 'u1-u2', value: 'Ada, Ben', ids: ['u2', 'u1'] },
        sameColumn: false,
        ...berlin,
      },
      { users: ['u2', 'u1'] },
    ],
    [
      'into an assignee column without ids',
      { grouping: 'assignee', column: { id: 'u9', value: 'Cleo' }, sameColumn: false, ...berlin },
      { users: [] },
    ],
  ])('%s', (_what, input, expected) => {
    expect(dragVariables(input)).toEqual(expected);
  });

  it('sends local midnight of the machine when no zone is given', () => {
    const out = dragVariables({
      grouping: 'duedate',
      column: due('later'),
      sameColumn: false,
      now: new Date(),
    });
    const at = new Date(out.deadline as string);
    expect([at.getHours(), at.getMinutes(), at.getSeconds(), at.getMilliseconds()]).toEqual([
      0, 0, 0, 0,
    ]);
  });
});

const POSITIONS = gql`
  fragment DragPositions on Task {
    id
    positionSection
    positionDuedate
  }
`;

type StatesData = {
  getStatesProject: Array<Pick<StateType, 'id' | 'value' | 'icon' | 'position'>>;
};

const state = (id: string, position: number): StateType => ({
  __typename: 'StateProject',
  id,
  value: id,
  icon: 1,
  position,
});
const columns = [state('todo', 1), state('doing', 2), state('done', 3)];

function setup(script: Script, delays?: Record<string, number>) {
  const { link, sent } = scriptedLink(
    {
      // The task with the positions it was sent; the rest of its answer is left empty.
      EdiTask: (v) => {
        const { positionSection, positionDuedate } = { ...cached(v.id as string), ...v };
        return { __typename: 'Task', id: v.id, positionSection, positionDuedate };
      },
      ...script,
    },
    { delays },
  );
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const cached = (id: string) =>
    client.readFragment<Partial<Task>>({ id: `Task:${id}`, fragment: POSITIONS }) ?? {};
  client.writeQuery<StatesData>({
    query: GET_STATES_PROJECT,
    variables: { project: 'p1' },
    data: { getStatesProject: columns },
  });
  // The write every surface changes a task through, on the same cache.
  const updateTask: TaskUpdater = async ({ variables }) => {
    const { data, errors } = await client.mutate<{ ediTask: Pick<Task, 'id'> }>({
      mutation: EDI_TASK,
      variables,
      errorPolicy: 'all',
    });
    return { ok: !errors?.length && Boolean(data?.ediTask) };
  };
  const cachedOrder = () =>
    client
      .readQuery<StatesData>({
        query: GET_STATES_PROJECT,
        variables: { project: 'p1' },
      })!
      .getStatesProject.map((s) => [s.id, s.position]);
  const edits = () => sent.filter((s) => s.operation === 'EdiTask').map((s) => s.variables);
  return { client, sent, updateTask, cached, cachedOrder, edits };
}

function mount(
  env: ReturnType<typeof setup>,
  props: { group?: 'section' | 'duedate' | 'assignee'; cols?: StateType[] } = {},
) {
  return renderHook(
    ({ group, cols }) =>
      useTaskDragging({
        filters: { group },
        columns: cols,
        projectId: 'p1',
        updateTask: env.updateTask,
      }),
    {
      initialProps: { group: props.group ?? 'section', cols: props.cols ?? columns },
      wrapper: providersWrapper({ client: env.client }),
    },
  );
}

const drop = (
  draggableId: string,
  type: DropResult['type'],
  from: [string, number],
  to: [string, number] | null,
): DropResult => ({
  draggableId,
  type,
  source: { droppableId: from[0], index: from[1] },
  destination: to && { droppableId: to[0], index: to[1] },
});

afterEach(() => useTaskBoardStore.setState({ columnTasks: {}, pendingDrops: {} }));

describe('dropping a column', () => {
  it('renumbers the columns in the cache at once and sends them all in one request', async () => {
    const env = setup({ UpdateStates: () => true }, { UpdateStates: 30 });
    const { result } = mount(env);
    let done: Promise<void> = Promise.resolve();
    act(() => {
      done = result.current.handleDragEnd(drop('done', 'state', ['board', 2], ['board', 0]));
    });
    expect(env.cachedOrder()).toEqual([
      ['done', 1],
      ['todo', 2],
      ['doing', 3],
    ]);
    await act(() => done);
    expect(env.sent.filter((s) => s.operation === 'UpdateStates').map((s) => s.variables)).toEqual([
      { ids: ['done', 'todo', 'doing'], positions: [1, 2, 3] },
    ]);
    expect(env.cachedOrder()[0]).toEqual(['done', 1]);
  });

  it('puts the previous order back when the service refuses the reorder', async () => {
    const env = setup({ UpdateStates: () => new Error('Wrong State') }, { UpdateStates: 20 });
    const { result } = mount(env);
    let done: Promise<void> = Promise.resolve();
    act(() => {
      done = result.current.handleDragEnd(drop('todo', 'state', ['board', 0], ['board', 2]));
    });
    expect(env.cachedOrder().map(([id]) => id)).toEqual(['doing', 'done', 'todo']);
    await act(() => done);
    expect(env.cachedOrder()).toEqual([
      ['todo', 1],
      ['doing', 2],
      ['done', 3],
    ]);
  });

  it('reads the columns rendered last, not those of the drag start', async () => {
    const env = setup({ UpdateStates: () => true });
    const { result, rerender } = mount(env);
    const handler = result.current.handleDragEnd;
    const added = [...columns, state('review', 4)];
    rerender({ group: 'section', cols: added });
    await act(() => handler(drop('review', 'state', ['board', 3], ['board', 1])));
    expect(env.sent.find((s) => s.operation === 'UpdateStates')?.variables).toEqual({
      ids: ['todo', 'review', 'doing', 'done'],
      positions: [1, 2, 3, 4],
    });
  });

  it.each<[string, 'duedate' | 'assignee' | 'section', DropResult]>([
    ['in the due-date grouping', 'duedate', drop('3', 'state', ['board', 2], ['board', 0])],
    ['in the assignee grouping', 'assignee', drop('u1', 'state', ['board', 1], ['board', 0])],
    ['outside every drop area', 'section', drop('done', 'state', ['board', 2], null)],
    ['at its own place', 'section', drop('done', 'state', ['board', 2], ['board', 2])],
  ])('does nothing %s', async (_what, group, result) => {
    const env = setup({ UpdateStates: () => true });
    const { result: hook } = mount(env, { group });
    await act(() => hook.current.handleDragEnd(result));
    expect(env.sent).toEqual([]);
    expect(env.cachedOrder().map(([id]) => id)).toEqual(['todo', 'doing', 'done']);
  });
});

describe('dropping a card', () => {
  const card = (id: string, fields: Partial<Task> = {}): Task => ({
    __typename: 'Task',
    id,
    positionSection: 1,
    positionDuedate: 1,
    ...fields,
  });

  function showColumn(env: ReturnType<typeof setup>, column: string, tasks: Task[]) {
    env.client.writeQuery<{ getTasksNew: Array<Pick<Task, 'id' | 'positionSection'>> }>({
      query: GET_TASKS,
      variables: { project: 'p1', stateProject: column },
      data: { getTasksNew: tasks },
    });
    useTaskBoardStore.setState({
      columnTasks: { ...useTaskBoardStore.getState().columnTasks, [column]: tasks },
    });
  }

  it('writes one number in the grouping field plus the new state', async () => {
    const env = setup({});
    showColumn(env, 'todo', [card('a', { positionSection: 3 })]);
    showColumn(env, 'doing', [
      card('b', { positionSection: 3 }),
      card('c', { positionSection: 4 }),
    ]);
    const { result } = mount(env);
    await act(() => result.current.handleDragEnd(drop('a', 'task', ['todo', 0], ['doing', 1])));
    expect(env.edits()).toEqual([{ id: 'a', positionSection: 3.5, stateProject: 'doing' }]);
  });

  it('leaves out the dragged card when it moves inside its own column', async () => {
    const env = setup({});
    showColumn(env, 'todo', [
      card('a', { positionSection: 1 }),
      card('b', { positionSection: 2 }),
      card('c', { positionSection: 3 }),
    ]);
    const { result } = mount(env);
    await act(() => result.current.handleDragEnd(drop('a', 'task', ['todo', 0], ['todo', 1])));
    expect(env.edits()).toEqual([{ id: 'a', positionSection: 2.5, stateProject: 'todo' }]);
  });

  it('keeps the deadline of a card reordered within its due-date column', async () => {
    const env = setup({});
    const next7 = { id: '2', value: 'next7days', icon: 2, position: 2 };
    const overdue = { id: '3', value: 'overdue', icon: 2, position: 3 };
    showColumn(env, '2', [card('a', { positionDuedate: 5 }), card('b', { positionDuedate: 6 })]);
    const { result } = mount(env, { group: 'duedate', cols: [next7, overdue] });
    await act(() => result.current.handleDragEnd(drop('a', 'task', ['2', 0], ['2', 1])));
    await act(() => result.current.handleDragEnd(drop('b', 'task', ['2', 0], ['3', 0])));
    const [within, across] = env.edits();
    expect(within).toEqual({ id: 'a', positionDuedate: 7 });
    expect(across).toMatchObject({ id: 'b', positionDuedate: 1 });
    expect(new Date(across!.deadline as string).getHours()).toBe(0);
  });

  it.each<[string, Script, boolean]>([
    ['accepted', {}, true],
    ['refused', { EdiTask: () => new Error('No access') }, false],
  ])(
    'draws the card in its new place at the drop, writes after the paint, and stops drawing it once the write is %s',
    async (_what, script, accepted) => {
      const env = setup(script, { EdiTask: 300 });
      showColumn(env, 'todo', [card('a', { positionSection: 3 })]);
      showColumn(env, 'doing', [card('b', { positionSection: 3 })]);
      const { result } = mount(env);
      let dropped: Promise<void> | undefined;
      act(() => {
        dropped = result.current.handleDragEnd(drop('a', 'task', ['todo', 0], ['doing', 1]));
      });
      // Drawn with the drop itself; nothing sent before the next frame.
      expect(useTaskBoardStore.getState().pendingDrops.a).toMatchObject({
        from: 'todo',
        to: 'doing',
        index: 1,
        row: { id: 'a', positionSection: 4 },
      });
      expect(env.edits()).toEqual([]);
      await vi.waitFor(() => expect(env.edits()).toHaveLength(1), { interval: 5 });
      expect(useTaskBoardStore.getState().pendingDrops.a).toBeDefined();
      await act(() => dropped!);
      await vi.waitFor(() => expect(useTaskBoardStore.getState().pendingDrops).toEqual({}));
      expect(env.cached('a').positionSection).toBe(accepted ? 4 : 3);
    },
  );

  it('keeps drawing a card dropped again while its first drop is still being written', async () => {
    const env = setup({});
    const answers: Array<() => void> = [];
    const held: TaskUpdater = () =>
      new Promise((resolve) => answers.push(() => resolve({ ok: true })));
    showColumn(env, 'todo', [card('a', { positionSection: 3 })]);
    showColumn(env, 'doing', [card('b', { positionSection: 3 })]);
    const { result } = mount({ ...env, updateTask: held });
    const first = result.current.handleDragEnd(drop('a', 'task', ['todo', 0], ['doing', 1]));
    // As the column published it, drawing the first drop.
    showColumn(env, 'doing', [
      card('b', { positionSection: 3 }),
      card('a', { positionSection: 4 }),
    ]);
    const second = result.current.handleDragEnd(drop('a', 'task', ['doing', 1], ['done', 0]));
    await vi.waitFor(() => expect(answers).toHaveLength(2));
    answers[0]!();
    await act(() => first);
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(useTaskBoardStore.getState().pendingDrops.a).toMatchObject({ to: 'done' });
    answers[1]!();
    await act(() => second);
    await vi.waitFor(() => expect(useTaskBoardStore.getState().pendingDrops).toEqual({}));
  });

  it('does nothing for a column that is not on the board', async () => {
    const env = setup({});
    showColumn(env, 'todo', [card('a')]);
    const { result } = mount(env);
    await act(() => result.current.handleDragEnd(drop('a', 'task', ['todo', 0], ['gone', 0])));
    expect(env.sent).toEqual([]);
  });

  it('keeps a strict order over 60 drops into one gap and renumbers only when it is used up', async () => {
    const env = setup({});
    const start = Date.now();
    const ids = ['t0', 't1', 't2', 't3', 't4'];
    showColumn(
      env,
      'todo',
      ids.map((id, i) => card(id, { positionSection: start + i })),
    );
    const { result } = mount(env);
    // The column as the board shows it: the cache's tasks by their position.
    const shown = () =>
      ids.map((id) => ({ id, ...env.cached(id) })).sort(byPosition('positionSection'));
    let expected = ids;
    let renumberings = 0;
    for (let n = 0; n < 60; n += 1) {
      const column = shown();
      useTaskBoardStore.setState({ columnTasks: { todo: column } });
      const last = column[column.length - 1]!;
      // Between the first card and the one after it, with the last card lifted out.
      const [low, high] = [column[0]!, column[1]!].map((t) => positionOf(t, 'positionSection')!);
      const mid = (low! + high!) / 2;
      const usedUp = !(mid > low! && mid < high!);
      const before = env.edits().length;
      await act(() =>
        result.current.handleDragEnd(
          drop(last.id, 'task', ['todo', column.length - 1], ['todo', 1]),
        ),
      );
      const sent = env.edits().slice(before);
      expect(sent[0]).toMatchObject({ id: last.id, stateProject: 'todo' });
      if (usedUp) {
        renumberings += 1;
        expect(sent.length).toBeGreaterThan(1);
      } else {
        expect(sent).toHaveLength(1);
        expect(sent[0]!.positionSection).toBe(mid);
      }
      expected = [expected[0]!, last.id, ...expected.slice(1).filter((id) => id !== last.id)];
      const after = shown();
      expect(after.map((t) => t.id)).toEqual(expected);
      const values = after.map((t) => t.positionSection!);
      expect(values.every((v, i) => i === 0 || v > values[i - 1]!)).toBe(true);
    }
    // At the clock's scale a gap of 1 holds about a dozen halvings.
    expect(renumberings).toBeGreaterThanOrEqual(3);
  });
});
