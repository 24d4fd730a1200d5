import { ApolloClient } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { GET_TASKS } from '../../js/queries';
import { taskRow } from '../../test/fixtures';
import { columnRowFields, readsReferences, useColumnTasks } from './use-column-tasks';

afterEach(cleanup);

const state = { __typename: 'StateProject', id: 's1', value: 'To do', icon: 0 };
const row = (id: string, name: string) => ({ __typename: 'Task', id, name, stateProject: state });

describe('useColumnTasks when a page fails', () => {
  it('stops paging by itself after a failed page, and a later call asks again', async () => {
    let failures = 1;
    const { link, sent } = scriptedLink(
      {
        GetTasksNew: ({ skip }) => {
          if (skip === 0) return Array.from({ length: 10 }, (_, i) => row(`hay${i}`, `hay ${i}`));
          if (failures-- > 0) return new Error('offline');
          return [row('needle', 'the needle'), row('hay10', 'hay 10')];
        },
      },
      // Answers take a while, as over a network, so the column renders its loading page.
      { delays: { GetTasksNew: 20 } },
    );
    const client = new ApolloClient({ cache: createCache(), link });
    const { result } = renderHook(
      () =>
        useColumnTasks({
          column: { id: 's1', stateProject: 's1' },
          projectId: 'p1',
          filters: { search: 'needle' },
        }),
      { wrapper: providersWrapper({ client }) },
    );
    const pages = () =>
      sent.filter((s) => s.operation === 'GetTasksNew').map((s) => s.variables.skip);

    await waitFor(() => expect(pages()).toEqual([0, 10]));
    await waitFor(() => expect(result.current.loadingMore).toBe(false));
    // Several renders later the failed page has not been asked for again by itself.
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(pages()).toEqual([0, 10]);
    expect(result.current.hasMore).toBe(true);
    expect(result.current.tasks).toEqual([]);

    await act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.tasks.map((t) => t.id)).toEqual(['needle']));
    expect(pages()).toEqual([0, 10, 10]);
    expect(result.current.hasMore).toBe(false);
    expect(result.current.nTasks).toBe(12);
  });
});

describe('readsReferences', () => {
  it.each<[string, string | undefined, Record<string, string>, boolean]>([
    ['the default settings', undefined, { filter: 'all', order: 'default' }, false],
    ['no settings', undefined, {}, false],
    ['a list segment', 'l1', {}, true],
    ['a priority filter', undefined, { filter: 'high' }, false],
    ['a filter by a tag, list or person', undefined, { filter: 'g1' }, true],
    ['an order by name', undefined, { order: 'name' }, false],
    ['an order by assignee', undefined, { order: 'assignee' }, true],
    ['an order by list', undefined, { order: 'sprint' }, true],
  ])('%s: %s', (_case, listId, filters, expected) => {
    expect(readsReferences(listId, filters)).toBe(expected);
  });
});

describe('columnRowFields', () => {
  const extra = (narrowing: { listId?: string; duedate?: string }, filters = {}) =>
    columnRowFields(narrowing, filters).filter((field) => !columnRowFields({}).includes(field));

  it('reads the order, the state, the parent and the completion of every row', () => {
    expect(columnRowFields({}, { filter: 'all', order: 'default', completed: 'week' })).toEqual([
      'id',
      'name',
      'positionSection',
      'positionDuedate',
      'positionAsignee',
      'completedAt',
      'updatedAt',
      'deletedAt',
      'stateProject { id value }',
      'parentTask { id }',
    ]);
  });

  it.each<[string, { listId?: string; duedate?: string }, Record<string, string>, string[]]>([
    ['a due-date column', { duedate: 'today' }, {}, ['deadline']],
    ['recent work', { duedate: 'recently' }, {}, []],
    ['an order by due date', {}, { order: 'duedate' }, ['deadline']],
    ['a priority filter', {}, { filter: 'urgent' }, ['priority']],
    ['an order by priority', {}, { order: 'priority' }, ['priority']],
    ['an order by creation', {}, { order: 'uploaded' }, ['createdAt']],
    [
      'a list segment',
      { listId: 'l1' },
      {},
      ['sprint { id }', 'tags { id }', 'users { id }', 'project { id }'],
    ],
  ])('adds for %s: %j', (_case, narrowing, filters, expected) => {
    expect(extra(narrowing, filters)).toEqual(expected);
  });
});

describe('useColumnTasks rows', () => {
  const variables = { project: 'p1', first: 10, skip: 0, stateProject: 's1' };
  const rows = [
    taskRow('a', { name: 'Alpha', color: '#111111', tags: [{ __typename: 'Tag', id: 'g1' }] }),
    taskRow('b', { name: 'Beta', color: '#222222' }),
  ].map((task) => ({ ...task, stateProject: state }));

  function mount(filters: Record<string, string>) {
    const { link, sent } = scriptedLink({ GetTasksNew: () => rows });
    const client = new ApolloClient({ cache: createCache(), link });
    const hook = renderHook(
      () => useColumnTasks({ column: { id: 's1', stateProject: 's1' }, projectId: 'p1', filters }),
      { wrapper: providersWrapper({ client }) },
    );
    return { ...hook, client, sent };
  }

  it('asks for whole rows, which the cache keeps, and lists only the fields it narrows by', async () => {
    const { result, client, sent } = mount({});
    await waitFor(() => expect(result.current.tasks.map((t) => t.id)).toEqual(['a', 'b']));
    const pages = sent.filter((s) => s.operation === 'GetTasksNew').map((s) => s.variables);
    expect(pages).toEqual([variables]);
    expect(result.current.tasks[0]).toMatchObject({ name: 'Alpha', positionSection: 1 });
    for (const field of ['color', 'tags', 'priority', 'deadline']) {
      expect(result.current.tasks[0]).not.toHaveProperty(field);
    }
    const cached = client.readQuery<{ getTasksNew: { color: string }[] }>({
      query: GET_TASKS,
      variables,
    });
    expect(cached?.getTasksNew.map((t) => t.color)).toEqual(['#111111', '#222222']);
  });

  it("reads a row's tags when the filter names one", async () => {
    const { result } = mount({ filter: 'g1' });
    await waitFor(() => expect(result.current.tasks.map((t) => t.id)).toEqual(['a']));
    expect(result.current.nTasks).toBe(2);
  });
});

describe('useColumnTasks drawing its head first', () => {
  const HEAD_ROWS = 12;
  const variables = { project: 'p1', first: 10, skip: 0, stateProject: 's1' };
  // Stored as the writers leave a list, out of the board's order: position n + 1 - i.
  const stored = (n: number) =>
    Array.from({ length: n }, (_, i) => ({
      ...taskRow(`t${i}`, { name: i === 0 ? 'the needle' : `task ${i}`, positionSection: n - i }),
      stateProject: state,
    }));

  function mount(rows: ReturnType<typeof stored>, filters: Record<string, string>) {
    const { link, sent } = scriptedLink({ GetTasksNew: () => rows });
    const client = new ApolloClient({ cache: createCache(), link });
    client.writeQuery<{ getTasksNew: unknown[] }>({
      query: GET_TASKS,
      variables,
      data: { getTasksNew: rows },
    });
    const hook = renderHook(
      () =>
        useColumnTasks({
          column: { id: 's1', stateProject: 's1' },
          projectId: 'p1',
          filters,
          headRows: HEAD_ROWS,
        }),
      { wrapper: providersWrapper({ client }) },
    );
    return { ...hook, sent };
  }
  const ids = (tasks: { id: string }[]) => tasks.map((task) => task.id);

  it('first reads the rows first in the default order, then all of them', async () => {
    const { result } = mount(stored(HEAD_ROWS + 20), { order: 'default' });
    expect(result.current.whole).toBe(false);
    // The head by position: the last stored rows, lowest positions first.
    const head = Array.from({ length: HEAD_ROWS }, (_, i) => `t${HEAD_ROWS + 19 - i}`);
    expect(ids(result.current.tasks)).toEqual(head);
    await waitFor(() => expect(result.current.whole).toBe(true));
    expect(result.current.tasks).toHaveLength(HEAD_ROWS + 20);
    expect(ids(result.current.tasks).slice(0, HEAD_ROWS)).toEqual(head);
  });

  it('reads every row at once under another order', () => {
    const { result } = mount(stored(HEAD_ROWS + 20), { order: 'name' });
    expect(result.current.whole).toBe(true);
    expect(result.current.tasks).toHaveLength(HEAD_ROWS + 20);
  });

  it('counts a head narrowed away entirely as loading, neither empty nor a reason to page', async () => {
    // Only the row with the highest position is searched for, beyond the head.
    const { result, sent } = mount(stored(HEAD_ROWS + 5), { order: 'default', search: 'needle' });
    expect(result.current.tasks).toEqual([]);
    expect(result.current.loading).toBe(true);
    await waitFor(() => expect(ids(result.current.tasks)).toEqual(['t0']));
    expect(result.current.loading).toBe(false);
    expect(sent.filter((s) => s.operation === 'GetTasksNew').map((s) => s.variables)).toEqual([
      variables,
    ]);
  });
});
