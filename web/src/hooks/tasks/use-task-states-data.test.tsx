import { ApolloClient } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import type { StateType } from '../../js/types';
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
