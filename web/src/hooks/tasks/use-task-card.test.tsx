import { ApolloClient } from '@apollo/client';
import { act, cleanup, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { GET_TASKS } from '../../js/queries';
import type { Project, Task, User } from '../../js/types';
import { taskRow, userRef } from '../../test/fixtures';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useTaskRow } from './use-task-card';
import type { TaskResolvers } from './use-task-resolvers';

afterEach(cleanup);

const ADA = { __typename: 'User', id: 'u1', firstname: 'Ada', lastname: 'Example' } as User;
const SPACE = { __typename: 'Project', id: 'p1', name: 'Roadmap' } as Project;
const resolveUsers = ((refs: unknown) =>
  (Array.isArray(refs) ? refs : []).map((ref: { id?: string }) =>
    ref?.id === ADA.id ? ADA : ref,
  )) as TaskResolvers['resolveUsers'];
const resolvers = {
  resolveUser: ((ref) => (ref?.id === ADA.id ? ADA : undefined)) as TaskResolvers['resolveUser'],
  resolveUsers,
  resolveProject: ((ref) =>
    ref?.id === SPACE.id ? SPACE : ref) as TaskResolvers['resolveProject'],
} satisfies TaskResolvers;

function clientWith(rows: Task[]) {
  const client = new ApolloClient({ cache: createCache(), link: scriptedLink({}).link });
  const variables = { project: 'p1', first: 10, skip: 0, stateProject: 'sA' };
  const data: Record<string, unknown> = { getTasksNew: rows };
  client.cache.writeQuery({ query: GET_TASKS, variables, data });
  return client;
}

describe('useTaskRow', () => {
  it("draws the cached task's whole row, resolved, and follows an edit of it", () => {
    const client = clientWith([
      taskRow('t1', { name: 'Ship it', idCode: 7, color: '#123456', users: [userRef('u1')] }),
    ]);
    const listed = { id: 't1', name: 'Ship it' } as Task;
    const { result } = renderHook(() => useTaskRow(listed, resolvers), {
      wrapper: providersWrapper({ client }),
    });
    // Fields the column does not read, and the references resolved.
    expect(result.current).toMatchObject({ idCode: 7, color: '#123456' });
    expect(result.current.users).toEqual([ADA]);
    expect(result.current.project).toBe(SPACE);

    const first = result.current;
    act(() => {
      client.cache.modify({
        id: client.cache.identify({ __typename: 'Task', id: 't1' }),
        fields: { name: () => 'Shipped', priority: () => 3 },
      });
    });
    expect(result.current).toMatchObject({ name: 'Shipped', priority: 3, idCode: 7 });
    expect(result.current).not.toBe(first);
  });

  it('keeps the same row while the cache changes other tasks', () => {
    const client = clientWith([taskRow('t1'), taskRow('t2')]);
    const { result } = renderHook(() => useTaskRow({ id: 't1' }, resolvers), {
      wrapper: providersWrapper({ client }),
    });
    const first = result.current;
    act(() => {
      client.cache.modify({
        id: client.cache.identify({ __typename: 'Task', id: 't2' }),
        fields: { name: () => 'Other' },
      });
    });
    expect(result.current).toBe(first);
  });

  it('does not read the cache again when drawn again without a change, and does after one', () => {
    const client = clientWith([taskRow('t1', { name: 'Ship it' })]);
    const diff = vi.spyOn(client.cache, 'diff');
    const { result, rerender } = renderHook(() => useTaskRow({ id: 't1' }, resolvers), {
      wrapper: providersWrapper({ client }),
    });
    const reads = diff.mock.calls.length;
    for (let i = 0; i < 5; i += 1) rerender();
    expect(diff.mock.calls.length).toBe(reads);
    act(() => {
      client.cache.modify({
        id: client.cache.identify({ __typename: 'Task', id: 't1' }),
        fields: { name: () => 'Shipped' },
      });
    });
    rerender();
    expect(result.current.name).toBe('Shipped');
  });

  it("stands in with the column's row while the cache has none", () => {
    const client = clientWith([]);
    const listed = { id: 'gone', name: 'Listed only' } as Task;
    const { result } = renderHook(() => useTaskRow(listed, resolvers), {
      wrapper: providersWrapper({ client }),
    });
    expect(result.current).toMatchObject({ id: 'gone', name: 'Listed only' });
  });
});
