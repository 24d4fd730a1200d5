import { ApolloClient, HttpLink } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { print } from 'graphql';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { useCollapsedColumnsStore } from '../../components/stores/use-collapsed-columns-store';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { GET_STATES_PROJECT, GET_TASKS, SET_PROJECT, SET_TAG, SET_TASK } from '../../js/queries';
import type { Task } from '../../js/types';
import {
  type LoopbackDevserver,
  browserFetch,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { dueDateBucket } from '../../utils/helpers/due-date-bucket';
import { createCache } from '../../utils/startup/api/cache';
import { type ColumnTasksOptions, useColumnTasks } from './use-column-tasks';
import { useTaskData } from './use-task-data';

let server: LoopbackDevserver;
/** The GraphQL requests the page sent, in order. */
let sent: { operationName?: string; variables?: Record<string, unknown> }[] = [];

beforeAll(async () => {
  server = await startDevserver({ seed: 'large' });
  await signInAs(server);
}, 30_000);
afterAll(() => server.stop());
beforeEach(() => {
  sent = [];
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
});
afterEach(cleanup);

function recordingClient() {
  const page = browserFetch(server);
  const fetcher: typeof fetch = (input, init) => {
    sent.push(JSON.parse(init?.body as string) as (typeof sent)[number]);
    return page(input, init);
  };
  return new ApolloClient({
    link: new HttpLink({ uri: server.origin, fetch: fetcher }),
    cache: createCache(),
  });
}

/** Sends one operation as the signed-in page, outside any hook. */
async function call<T>(operation: Parameters<typeof print>[0], variables: object): Promise<T> {
  const response = await browserFetch(server)(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ query: print(operation), variables }),
  });
  const body = (await response.json()) as { data: T; errors?: unknown };
  if (body.errors) throw new Error(JSON.stringify(body.errors));
  return body.data;
}

async function statesOf(project: string): Promise<string[]> {
  const data = await call<{ getStatesProject: { id: string }[] }>(GET_STATES_PROJECT, { project });
  return data.getStatesProject.map((state) => state.id);
}

/** A new space whose first state holds the given tasks, in this order. */
async function spaceWith(tasks: { name: string; inList?: boolean }[]) {
  const project = (await call<{ setProject: { id: string } }>(SET_PROJECT, { name: 'Paging' }))
    .setProject.id;
  const [state] = await statesOf(project);
  const list = (
    await call<{ setTag: { id: string } }>(SET_TAG, { name: 'Q3', project, isSprint: true })
  ).setTag.id;
  for (const { name, inList } of tasks) {
    await call(SET_TASK, { name, project, stateProject: state, ...(inList && { sprint: list }) });
  }
  return { project, state: state!, list };
}

const named = (n: number, extra: { name: string; inList?: boolean }[] = []) => [
  ...Array.from({ length: n }, (_, i) => ({ name: `filler ${i}` })),
  ...extra,
];

let roadmap: string;
let roadmapStates: string[];
beforeAll(async () => {
  const response = await browserFetch(server)(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ query: '{ getProjects { id name } }' }),
  });
  const body = (await response.json()) as { data: { getProjects: { id: string; name: string }[] } };
  roadmap = body.data.getProjects.find((p) => p.name === 'Roadmap')!.id;
  roadmapStates = await statesOf(roadmap);
});

function mountColumn(options: ColumnTasksOptions) {
  return renderHook((props: ColumnTasksOptions) => useColumnTasks(props), {
    initialProps: options,
    wrapper: providersWrapper({ client: recordingClient() }),
  });
}

const pageRequests = () =>
  sent.filter((r) => r.operationName === 'GetTasksNew').map((r) => r.variables ?? {});

describe('column paging against the devserver', () => {
  it('offers more after a full page and asks for the next one with skip 10', async () => {
    const state = roadmapStates[0]!;
    const { result } = mountColumn({
      column: { id: state, stateProject: state },
      projectId: roadmap,
    });
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    expect(result.current.hasMore).toBe(true);
    expect(pageRequests()).toEqual([{ project: roadmap, first: 10, skip: 0, stateProject: state }]);

    await act(() => result.current.loadMore());
    expect(pageRequests()[1]).toEqual({
      project: roadmap,
      first: 10,
      skip: 10,
      stateProject: state,
    });
    await waitFor(() => expect(result.current.tasks).toHaveLength(20));
    expect(new Set(result.current.tasks.map((t) => t.id)).size).toBe(20);
    expect(result.current.hasMore).toBe(true);
  });

  it('starts paging over when the column asks for another state', async () => {
    const [first, second] = roadmapStates as [string, string];
    const { result, rerender } = mountColumn({
      column: { id: first, stateProject: first },
      projectId: roadmap,
    });
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    await act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.tasks).toHaveLength(20));

    rerender({ column: { id: second, stateProject: second }, projectId: roadmap });
    await waitFor(() => expect(result.current.tasks[0]?.stateProject?.id).toBe(second));
    await act(() => result.current.loadMore());
    expect(pageRequests().map((v) => [v.stateProject, v.skip])).toEqual([
      [first, 0],
      [first, 10],
      [second, 0],
      [second, 10],
    ]);
  });

  it('ends paging on an empty page, showing nothing new, and asks no more', async () => {
    const { project, state } = await spaceWith(named(10));
    const { result } = mountColumn({
      column: { id: state, stateProject: state },
      projectId: project,
    });
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    expect(result.current.hasMore).toBe(true);

    await act(() => result.current.loadMore());
    expect(pageRequests().map((v) => v.skip)).toEqual([0, 10]);
    expect(result.current.hasMore).toBe(false);
    expect(result.current.tasks).toHaveLength(10);

    await act(() => result.current.loadMore());
    expect(pageRequests()).toHaveLength(2);
  });

  it('sends one request for two loadMore calls in one tick', async () => {
    const state = roadmapStates[1]!;
    const { result } = mountColumn({
      column: { id: state, stateProject: state },
      projectId: roadmap,
    });
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    await act(async () => {
      await Promise.all([result.current.loadMore(), result.current.loadMore()]);
    });
    await waitFor(() => expect(result.current.tasks).toHaveLength(20));
    expect(pageRequests().map((v) => v.skip)).toEqual([0, 10]);
    // The page counts once, so the next one follows on without a gap.
    await act(() => result.current.loadMore());
    await waitFor(() => expect(result.current.tasks).toHaveLength(30));
    expect(pageRequests().map((v) => v.skip)).toEqual([0, 10, 20]);
  });

  it.each<[string, (list: string) => Partial<ColumnTasksOptions>, string[]]>([
    ['a list segment', (list) => ({ listId: list }), ['the needle']],
    ['a search', () => ({ filters: { search: 'NEEDLE' } }), ['the needle']],
    ['a search nothing matches, to the end', () => ({ filters: { search: 'absent' } }), []],
  ])('keeps paging a column whose first page %s narrows away', async (_case, narrow, shown) => {
    const { project, state, list } = await spaceWith(
      named(11, [{ name: 'the needle', inList: true }]),
    );
    const { result } = mountColumn({
      column: { id: state, stateProject: state },
      projectId: project,
      ...narrow(list),
    });
    await waitFor(() => expect(pageRequests()).toHaveLength(2));
    await waitFor(() => expect(result.current.loadingMore).toBe(false));
    expect(result.current.loading).toBe(false);
    expect(result.current.hasMore).toBe(false);
    expect(result.current.tasks.map((t) => t.name)).toEqual(shown);
    expect(pageRequests().map((v) => v.skip)).toEqual([0, 10]);
  });

  it('never queries a collapsed board column, and loads it once expanded', async () => {
    const state = roadmapStates[2]!;
    useCollapsedColumnsStore.getState().setCollapsed(roadmap, state, true);
    const { result } = mountColumn({
      column: { id: state, stateProject: state },
      projectId: roadmap,
      filters: { grid: true },
    });
    // The directory and the space list answer first; a column query would have gone with them.
    await waitFor(() => expect(sent.some((r) => r.operationName === 'GetUsers')).toBe(true));
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(pageRequests()).toEqual([]);
    expect(result.current.tasks).toEqual([]);

    act(() => useCollapsedColumnsStore.getState().setCollapsed(roadmap, state, false));
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    expect(pageRequests()).toHaveLength(1);
  });

  it("sends the browser's zone with a due-date column and shows only that bucket", async () => {
    const { result } = mountColumn({ column: { id: '3', duedate: 'overdue' }, projectId: roadmap });
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
    expect(pageRequests()[0]).toMatchObject({ duedate: 'overdue', sort: `zone:${zone}` });
    expect(result.current.tasks.every((t) => dueDateBucket(t.deadline) === 'overdue')).toBe(true);
    expect(result.current.nTasks).toBe(10);
  });
});

describe('publishing into the board store', () => {
  function useTwoColumns({ a, b }: { a: string; b: string }) {
    return [
      useColumnTasks({ column: { id: a, stateProject: a }, projectId: roadmap }),
      useColumnTasks({ column: { id: b, stateProject: b }, projectId: roadmap }),
    ];
  }

  it('writes each column under its id, sums their subtasks, and clears both on unmount', async () => {
    const [a, b] = roadmapStates as [string, string];
    const { result, unmount } = renderHook(() => useTwoColumns({ a, b }), {
      wrapper: providersWrapper({ client: recordingClient() }),
    });
    await waitFor(() => expect(result.current.every((c) => c.tasks.length === 10)).toBe(true));
    const board = useTaskBoardStore.getState();
    expect(board.columnTasks[a]).toBe(result.current[0]!.tasks);
    expect(board.columnTasks[b]).toBe(result.current[1]!.tasks);

    const expected: Record<string, number> = {};
    for (const task of result.current.flatMap((c) => c.rawTasks)) {
      const parent = task.parentTask?.id;
      if (parent) expected[parent] = (expected[parent] ?? 0) + 1;
    }
    // The seed's first parent has a subtask in each of the first two columns.
    expect(Object.values(expected)).toContain(2);
    expect(useTaskBoardStore.getState().subtaskCounts).toEqual(expected);

    unmount();
    expect(useTaskBoardStore.getState().columnTasks[a]).toBeUndefined();
    expect(useTaskBoardStore.getState().columnTasks[b]).toBeUndefined();
    expect(useTaskBoardStore.getState().subtaskCounts).toEqual({});
  });
});

describe('useTaskData against the devserver', () => {
  async function roadmapTask(number: number): Promise<Task> {
    const data = await call<{ getTasksNew: Task[] }>(GET_TASKS, {
      project: roadmap,
      name: `#${number}`,
      first: 200,
    });
    return data.getTasksNew.find((t) => t.name?.endsWith(`#${number}`))!;
  }

  it("reads the space's page, the task's subtasks, and the single task when asked", async () => {
    const parent = await roadmapTask(276);
    const { result } = renderHook(
      () => useTaskData({ projectId: roadmap, taskId: parent.id, first: 50 }),
      { wrapper: providersWrapper({ client: recordingClient() }) },
    );
    await waitFor(() => expect(result.current.tasks).toHaveLength(50));
    expect(result.current.task?.id).toBe(parent.id);
    expect(result.current.subtasks.map((t) => t.name?.split('#')[1]).sort()).toEqual([
      '277',
      '278',
      '279',
    ]);
    // Assignees come from the directory, with their names.
    const assigned = result.current.tasks.find((t) => (t.users ?? []).length > 0)!;
    expect(assigned.users![0]!.firstname).toBeTruthy();
  });

  it('falls back to the single task, whose space then names the list', async () => {
    const oldest = await roadmapTask(1);
    const { result } = renderHook(
      () => useTaskData({ taskId: oldest.id, forceTask: true, first: 10 }),
      { wrapper: providersWrapper({ client: recordingClient() }) },
    );
    await waitFor(() => expect(result.current.tasks).toHaveLength(10));
    expect(result.current.task?.id).toBe(oldest.id);
    const list = pageRequests().at(-1);
    expect(list).toEqual({ project: roadmap, first: 10 });
  });
});
