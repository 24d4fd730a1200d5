import { ApolloClient } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import type { FilterType, StateType, Task } from '../../js/types';
import { TASKS_PAGE_SIZE } from '../../utils/helpers/column-tasks';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useTaskStatesData } from './use-task-states-data';

const row = (id: string, value: string, position: number): StateType => ({
  __typename: 'StateProject',
  id,
  value,
  position,
  icon: 100,
});
const SPACES: Record<string, StateType[]> = {
  route: [row('r1', 'todo', 1), row('r2', 'done', 2)],
  task: [row('t1', 'backlog', 1), row('t2', 'doing', 2), row('t3', 'shipped', 3)],
};

function mount(path: string, projectId?: string) {
  const scripted = scriptedLink({
    GetStatesProject: (variables) => SPACES[variables.project as string] ?? [],
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  const view = renderHook(() => useTaskStatesData(undefined, projectId, { skipTasks: true }), {
    wrapper: providersWrapper({ client, path, routes: ['/:project/:category?'] }),
  });
  return { ...view, sent: scripted.sent };
}

afterEach(cleanup);

describe('useTaskStatesData', () => {
  it('reads the given space’s states before the route’s, each column without tasks', async () => {
    const { result } = mount('/route/tasks', 'task');
    await waitFor(() => expect(result.current.states).toHaveLength(3));
    expect(result.current.states.map((s) => [s.id, s.tasks])).toEqual([
      ['t1', []],
      ['t2', []],
      ['t3', []],
    ]);
    expect(result.current.projectStates.map((s) => s.id)).toEqual(['t1', 't2', 't3']);
    expect(result.current.tasks).toEqual([]);
  });

  it('falls back to the route’s space, and asks nothing in all spaces', async () => {
    const { result } = mount('/route/tasks');
    await waitFor(() => expect(result.current.states.map((s) => s.id)).toEqual(['r1', 'r2']));
    cleanup();
    const overview = mount('/overview/tasks');
    expect(overview.result.current.states).toEqual([]);
    expect(overview.sent).toEqual([]);
  });

  it('shows columns set by hand until the space’s states change', async () => {
    const { result } = mount('/route/tasks');
    await waitFor(() => expect(result.current.states).toHaveLength(2));
    act(() => result.current.setStates([SPACES.route![1]!]));
    expect(result.current.states.map((s) => s.id)).toEqual(['r2']);
    SPACES.route = [...SPACES.route!, row('r3', 'later', 3)];
    await act(async () => {
      await result.current.refetch();
    });
    expect(result.current.states.map((s) => s.id)).toEqual(['r1', 'r2', 'r3']);
  });
});

const task = (id: string, state: StateType | null, name = id): Task => ({
  __typename: 'Task',
  id,
  name,
  stateProject: state,
  project: { __typename: 'Project', id: 'route' },
  positionSection: 1,
});

const OWN: StateType[] = [row('r1', 'todo', 1), row('r2', 'done', 2)];
const [todo, done] = OWN as [StateType, StateType];

function renderStates(client: ApolloClient<unknown>, settings: Partial<FilterType> = {}) {
  return renderHook((props: Partial<FilterType>) => useTaskStatesData(props), {
    initialProps: settings,
    wrapper: providersWrapper({ client, path: '/route/tasks', routes: ['/:project/:category?'] }),
  });
}

/** A client whose cache already holds the route space's states and first page. */
async function warmClient(rows: Task[]) {
  const scripted = scriptedLink({ GetStatesProject: () => OWN, GetTasksNew: () => rows });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  const first = renderStates(client);
  await waitFor(() => expect(first.result.current.loading).toBe(false));
  await waitFor(() =>
    expect(first.result.current.tasks).toHaveLength(rows.filter((r) => r.stateProject).length),
  );
  first.unmount();
  return { client, sent: scripted.sent };
}

const shown = (states: StateType[]) => states.map((s) => [s.id, (s.tasks ?? []).map((t) => t.id)]);

describe('useTaskStatesData with the space’s first page', () => {
  it('places the route’s tasks in their state columns, leaving out state-less ones', async () => {
    const { client, sent } = await warmClient([
      task('a', todo),
      task('b', done),
      task('c', null),
      task('d', todo, 'needle'),
    ]);
    const { result } = renderStates(client);
    await waitFor(() =>
      expect(shown(result.current.states)).toEqual([
        ['r1', ['a', 'd']],
        ['r2', ['b']],
      ]),
    );
    expect(sent.find((s) => s.operation === 'GetTasksNew')?.variables).toMatchObject({
      project: 'route',
      first: TASKS_PAGE_SIZE,
    });
    expect(result.current.tasks.map((t) => t.id)).toEqual(['a', 'b', 'd']);
  });

  it('shows cached lists on the first render, counting before the search', async () => {
    const { client } = await warmClient([task('a', todo), task('d', todo, 'needle')]);
    const { result } = renderStates(client, { search: 'need' });
    expect(shown(result.current.states)).toEqual([
      ['r1', ['d']],
      ['r2', []],
    ]);
    expect(result.current.states.map((s) => (s as { nTasks?: number }).nTasks)).toEqual([2, 0]);
  });

  it('derives a large change between frames, keeping the columns on screen meanwhile', async () => {
    const rows = Array.from({ length: 250 }, (_, i) => task(`t${i}`, todo, `task ${i}`));
    const { client } = await warmClient(rows);
    const { result, rerender } = renderStates(client);
    expect(result.current.states[0]!.tasks).toHaveLength(250);
    rerender({ search: 'task 7' });
    // The render of the change still shows the previous columns.
    expect(result.current.states[0]!.tasks).toHaveLength(250);
    await waitFor(() => expect(result.current.states[0]!.tasks).toHaveLength(11));
  });

  it('discards a derivation whose settings changed before it finished', async () => {
    const rows = Array.from({ length: 250 }, (_, i) => task(`t${i}`, todo, `task ${i}`));
    const { client } = await warmClient(rows);
    const { result, rerender } = renderStates(client);
    rerender({ search: 'task 7' });
    rerender({ search: 'task 12' });
    await waitFor(() => expect(result.current.states[0]!.tasks).toHaveLength(11));
    // "task 7" matches eleven as well: the members tell which search was applied.
    expect(result.current.states[0]!.tasks!.every((t) => t.name!.includes('task 12'))).toBe(true);
  });
});
