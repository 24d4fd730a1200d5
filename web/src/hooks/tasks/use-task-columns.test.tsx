import { ApolloClient } from '@apollo/client';
import { cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useTaskColumns } from './use-task-columns';

const state = (id: string, position: number) => ({
  __typename: 'StateProject',
  id,
  value: id,
  position,
  icon: 1,
});
const user = (id: string, firstname: string) => ({ __typename: 'User', id, firstname });
const task = (id: string, users: unknown[], stateProject: unknown = state('s1', 1)) => ({
  __typename: 'Task',
  id,
  name: id,
  users,
  stateProject,
  positionAsignee: 4,
});

function mount(grouping: string, projectId?: string, path = '/p1/tasks') {
  const scripted = scriptedLink({
    GetStatesProject: ({ project }) => (project === 'p1' ? [state('s1', 1), state('s2', 2)] : []),
    // The rows name people by id; the directory knows their names.
    GetUsers: () => [user('u2', 'Ann'), user('u10', 'Bob'), user('u3', 'Cy')],
    GetTasksNew: () => [
      task('a', [{ id: 'u2' }, { id: 'u10' }]),
      task('b', [{ id: 'u10' }, { id: 'u2' }]),
      task('c', [{ id: 'u3' }], null),
      task('d', []),
    ],
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  const view = renderHook(() => useTaskColumns(grouping, projectId), {
    wrapper: providersWrapper({ client, path, routes: ['/:project/:category?'] }),
  });
  const asked = () => scripted.sent.map((s) => [s.operation, s.variables]);
  return { ...view, asked };
}

afterEach(cleanup);

describe('useTaskColumns', () => {
  it('gives the space’s states as the columns by section', async () => {
    const { result } = mount('section', 'p1');
    await waitFor(() => expect(result.current.columns.map((c) => c.id)).toEqual(['s1', 's2']));
    expect(result.current.sectionStates).toBe(result.current.columns);
  });

  it('gives five due-date columns, asking for no tasks', async () => {
    const { result, asked } = mount('duedate', 'p1');
    expect(result.current.columns.map((c) => c.id)).toEqual(['1', '2', '3', '4', '5']);
    expect(result.current.loading).toBe(false);
    await waitFor(() => expect(result.current.sectionStates).toHaveLength(2));
    expect(asked().some(([operation]) => operation === 'GetTasksNew')).toBe(false);
  });

  it('makes one column per assignee set of the recent tasks, in order of appearance', async () => {
    const { result, asked } = mount('assignee', 'p1');
    await waitFor(() => expect(result.current.columns[0]?.value).toBe('Ann, Bob'));
    expect(result.current.columns.map((c) => [c.id, c.value, c.ids])).toEqual([
      ['u10-u2', 'Ann, Bob', ['u2', 'u10']],
      ['no-assignees', 'No Assignees', []],
    ]);
    expect(asked()).toContainEqual(['GetTasksNew', { project: 'p1', duedate: 'recently' }]);
  });

  it('asks for no tasks by assignee outside a space, and has no columns for other groupings', () => {
    const outside = mount('assignee', undefined, '/overview/tasks');
    expect(outside.result.current.columns).toEqual([]);
    expect(outside.asked().some(([operation]) => operation === 'GetTasksNew')).toBe(false);
    cleanup();
    expect(mount('colour', 'p1').result.current.columns).toEqual([]);
  });
});
