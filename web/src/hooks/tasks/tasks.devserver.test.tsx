import { ApolloClient, ApolloProvider, HttpLink, split, useQuery } from '@apollo/client';
import type { NormalizedCacheObject, ObservableSubscription } from '@apollo/client';
import { GraphQLWsLink } from '@apollo/client/link/subscriptions';
import { getMainDefinition } from '@apollo/client/utilities';
import {
  act,
  cleanup,
  fireEvent,
  renderHook,
  screen,
  waitFor,
  within,
} from '@testing-library/react';
import { Kind, OperationTypeNode } from 'graphql';
import { createClient } from 'graphql-ws';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router';
import { WebSocket as NodeWebSocket } from 'ws';
import '../../utils/startup/i18n';
import { useCelebration } from '../../components/stores/use-celebration';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { GET_TASKS, GET_TEAM } from '../../js/queries';
import type { Task } from '../../js/types';
import {
  ADA,
  BEN,
  type LoopbackDevserver,
  clearSessionCookies,
  control,
  devserverClient,
  serviceCall,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { findTaskInCache, updateTaskCache } from '../../utils/cache-utils';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { createCache } from '../../utils/startup/api/cache';
import { useTaskSubscription } from '../use-subscriptions';
import { useTaskComplete } from './use-task-complete';
import { useTaskCreate } from './use-task-create';
import { useTaskDelete } from './use-task-delete';
import { useTaskDialogs } from './use-task-dialogs';
import { useTaskDuplicate } from './use-task-duplicate';
import { useTaskFollow } from './use-task-follow';
import { useTaskUpdate } from './use-task-update';

vi.mock('../../utils/helpers/sounds', () => ({ chime: vi.fn(), sound: vi.fn() }));

// Made before the module mocks, which read it.
const tracked = vi.hoisted((): unknown[][] => []);
vi.mock('../../utils/analytics/use-tracker', async () =>
  (await import('../../test/tracker-mock')).recordingTracker(tracked),
);

interface Space {
  id: string;
  name: string;
  isPersonal: boolean | null;
}
interface State {
  id: string;
  value: string;
  position: number;
}
interface WireTask {
  id: string;
  name: string;
  deletedAt: string | null;
  parentTask: { id: string } | null;
  project: { id: string } | null;
  stateProject: { id: string } | null;
  followers: { id: string }[];
}

/** A row of a task list as the list query selects it. */
interface ListRow {
  id: string;
  name?: string;
  priority?: number | null;
  stateProject?: { id: string } | null;
  parentTask?: { id: string } | null;
  followers?: { id: string }[];
}

let server: LoopbackDevserver;
let adaId: string;
let adaCookie: string;
let benCookie: string;
let launch: Space;
let personal: Space;
let states: State[];

/** One request as a browser of the cookie's session would send it. */
const gqlAs = <T,>(cookie: string, query: string, variables = {}) =>
  serviceCall<T>(server, cookie, query, variables);

const TASK_FIELDS =
  'id name deletedAt parentTask { id } project { id } stateProject { id } followers { id }';

/** The task as the service holds it, read by Ben. */
async function serviceTask(id: string): Promise<WireTask | null> {
  return (
    await gqlAs<{ getTask: WireTask | null }>(
      benCookie,
      `query($id: ID!) { getTask(id: $id) { ${TASK_FIELDS} } }`,
      { id },
    ).catch(() => ({ getTask: null }))
  ).getTask;
}

async function createAsBen(name: string, parentTask?: string): Promise<string> {
  const id = generateCuid();
  await gqlAs(
    benCookie,
    'mutation($id: ID, $name: String!, $project: ID, $parentTask: ID) { setTask(id: $id, name: $name, project: $project, parentTask: $parentTask) { id } }',
    { id, name, project: launch.id, parentTask },
  );
  return id;
}

/** Ben's page: its own cache, kept current by the realtime hub alone. */
interface SecondPage {
  client: ApolloClient<NormalizedCacheObject>;
  /** Launch's list as Ben's cache holds it. */
  list: () => ListRow[];
  stop: () => Promise<void>;
}

async function openBensPage(): Promise<SecondPage> {
  const token = /ws-access-token=([^;]+)/.exec(benCookie)?.[1];
  const ws = createClient({
    url: server.wsUrl,
    webSocketImpl: NodeWebSocket,
    connectionParams: { authorization: `Bearer ${token}` },
  });
  const http = new HttpLink({
    uri: server.origin,
    fetch: (input, init = {}) => {
      const headers = new Headers(init.headers);
      headers.set('cookie', benCookie);
      return fetch(input, { ...init, headers });
    },
  });
  const client = new ApolloClient({
    link: split(
      ({ query }) => {
        const definition = getMainDefinition(query);
        return (
          definition.kind === Kind.OPERATION_DEFINITION &&
          definition.operation === OperationTypeNode.SUBSCRIPTION
        );
      },
      new GraphQLWsLink(ws),
      http,
    ),
    cache: createCache(),
  });
  await client.query({ query: GET_TEAM });
  const variables = { project: launch.id, first: 200 };
  const watched: ObservableSubscription = client
    .watchQuery({ query: GET_TASKS, variables })
    .subscribe({ next: () => undefined, error: () => undefined });
  const before = (await control<{ kind: string; operation?: string }[]>(server, '/__test/received'))
    .length;
  // No theme of its own: this page's toasts would otherwise show beside Ada's.
  const hub = renderHook(() => useTaskSubscription(), {
    wrapper: ({ children }: { children: ReactNode }) => (
      <ApolloProvider client={client}>
        <MemoryRouter>{children}</MemoryRouter>
      </ApolloProvider>
    ),
  });
  await waitFor(async () => {
    const received = await control<{ kind: string; operation?: string }[]>(
      server,
      '/__test/received',
    );
    expect(received.slice(before).some((e) => e.operation === 'SubTask')).toBe(true);
  });
  await waitFor(() =>
    expect(
      client.readQuery<{ getTasksNew: ListRow[] }>({ query: GET_TASKS, variables }),
    ).not.toBeNull(),
  );
  return {
    client,
    list: () =>
      client.readQuery<{ getTasksNew: ListRow[] }>({ query: GET_TASKS, variables })?.getTasksNew ??
      [],
    stop: async () => {
      hub.unmount();
      watched.unsubscribe();
      client.stop();
      await ws.dispose();
    },
  };
}

function useEngine({ taskId }: { taskId?: string }) {
  const { data } = useQuery<{ getTasksNew: Task[] }>(GET_TASKS, {
    variables: { project: launch.id, first: 200 },
  });
  const task = data?.getTasksNew.find((entry) => entry.id === taskId);
  return {
    list: data?.getTasksNew,
    task,
    create: useTaskCreate(),
    update: useTaskUpdate(),
    complete: useTaskComplete(task),
    remove: useTaskDelete(),
    dialogs: useTaskDialogs(),
    duplicate: useTaskDuplicate(),
    follow: useTaskFollow({ taskId: taskId ?? 'none' }),
  };
}

let ben: SecondPage | undefined;

async function mount(taskId?: string) {
  const client = devserverClient(server);
  const view = renderHook(useEngine, {
    initialProps: { taskId },
    wrapper: providersWrapper({
      client,
      path: `/${launch.id}/tasks`,
      routes: ['/:project/:category'],
    }),
  });
  await waitFor(() => expect(view.result.current.list).toBeDefined());
  await waitFor(() => expect(view.result.current.complete.canComplete).toBe(taskId !== undefined));
  return { ...view, client };
}

async function newTask(
  view: Awaited<ReturnType<typeof mount>>,
  name: string,
  extra: Record<string, unknown> = {},
): Promise<string> {
  const id = generateCuid();
  let ok = false;
  await act(async () => {
    ({ ok } = await view.result.current.create.setTask({
      variables: { id, name, project: launch.id, stateProject: states[0]!.id, ...extra },
    }));
  });
  expect(ok).toBe(true);
  return id;
}

const ids = (list: readonly { id?: string }[] | null | undefined) => (list ?? []).map((t) => t.id);

beforeAll(async () => {
  server = await startDevserver();
  adaCookie = await sessionCookie(server, ADA);
  benCookie = await sessionCookie(server, BEN);
  const spaces = await gqlAs<{ getProjects: Space[] }>(
    adaCookie,
    '{ getProjects { id name isPersonal } }',
  );
  launch = spaces.getProjects.find((s) => s.name === 'Launch')!;
  personal = spaces.getProjects.find((s) => s.isPersonal)!;
  states = (
    await gqlAs<{ getStatesProject: State[] }>(
      adaCookie,
      'query($p: ID) { getStatesProject(project: $p) { id value position } }',
      { p: launch.id },
    )
  ).getStatesProject.sort((a, b) => a.position - b.position);
}, 30_000);
afterAll(() => server.stop());
beforeEach(async () => {
  tracked.length = 0;
  useCelebration.setState({ burst: undefined });
  clearSessionCookies();
  adaId = await signInAs(server, ADA);
  ben = await openBensPage();
}, 20_000);
afterEach(async () => {
  cleanup();
  await ben?.stop();
  ben = undefined;
});

describe('task write hooks against the devserver', () => {
  it('creates a task and edits it; the other member sees both, analytics sees no name', async () => {
    const view = await mount();
    const id = await newTask(view, 'Call the bank about my loan', { users: [adaId] });
    await waitFor(() => expect(ids(view.result.current.list)).toContain(id));
    const [, props] = tracked.find(([name]) => name === 'task_created')!;
    expect(props).toMatchObject({ id, project: launch.id, users: 1 });
    expect(JSON.stringify(props)).not.toContain('bank');
    await waitFor(() =>
      expect(ben!.list().find((t) => t.id === id)?.name).toBe('Call the bank about my loan'),
    );

    let result: { ok: boolean } = { ok: false };
    await act(async () => {
      result = await view.result.current.update.updateTask({
        variables: { id, name: 'Call the bank', priority: 2 },
      });
    });
    expect(result.ok).toBe(true);
    expect(findTaskInCache(view.client, id)).toMatchObject({ name: 'Call the bank', priority: 2 });
    expect(tracked).toContainEqual(['task_updated', { id, priority: 2 }]);
    await waitFor(() =>
      expect(ben!.list().find((t) => t.id === id)).toMatchObject({
        name: 'Call the bank',
        priority: 2,
      }),
    );
  }, 30_000);

  it('completes with a toast whose Undo restores the exact previous column', async () => {
    const setup = await mount();
    const id = await newTask(setup, 'Ship it', { stateProject: states[1]!.id });
    setup.unmount();
    const view = await mount(id);
    const done = states.find((s) => s.value === 'Done')!;

    await act(async () => {
      await view.result.current.complete.toggleCompleted();
    });
    expect(useCelebration.getState().burst).toBeDefined();
    const toast = (await screen.findByText('Task completed')).closest('[data-testid="toast"]');
    expect(within(toast as HTMLElement).getByText('Ship it')).toBeTruthy();
    expect(view.result.current.task?.stateProject?.id).toBe(done.id);
    expect(view.result.current.task?.completedAt).toBeTruthy();
    await waitFor(() =>
      expect(ben!.list().find((t) => t.id === id)?.stateProject?.id).toBe(done.id),
    );

    fireEvent.click(within(toast as HTMLElement).getByRole('button', { name: 'Undo' }));
    // Back to "In progress", where it was, not to the first column.
    await waitFor(() => expect(view.result.current.task?.stateProject?.id).toBe(states[1]!.id));
    await waitFor(async () =>
      expect((await serviceTask(id))?.stateProject?.id).toBe(states[1]!.id),
    );
    await waitFor(() =>
      expect(ben!.list().find((t) => t.id === id)?.stateProject?.id).toBe(states[1]!.id),
    );
    expect(view.result.current.complete.isCompleted).toBe(false);

    // A completed task goes back to the first column, with an information toast.
    await act(async () => {
      await view.result.current.complete.toggleCompleted();
    });
    await waitFor(() => expect(view.result.current.complete.isCompleted).toBe(true));
    useCelebration.setState({ burst: undefined });
    await act(async () => {
      await view.result.current.complete.toggleCompleted();
    });
    expect(view.result.current.task?.stateProject?.id).toBe(states[0]!.id);
    expect(useCelebration.getState().burst).toBeUndefined();
    const moved = await screen.findByText('Task was successfully moved to To do');
    expect(moved.closest('[data-testid="toast"]')?.getAttribute('data-variant')).toBe('info');
  }, 30_000);

  it('moves a task that had no state without a toast', async () => {
    const setup = await mount();
    const id = await newTask(setup, 'Stateless');
    setup.unmount();
    const view = await mount(id);
    // A task this page knows without a state (the service always gives one).
    act(() => updateTaskCache(view.client, { id, stateProject: null }));
    await waitFor(() => expect(view.result.current.task?.stateProject).toBeNull());
    let result: { ok: boolean } | undefined;
    await act(async () => {
      result = await view.result.current.complete.toggleCompleted();
    });
    expect(result?.ok).toBe(true);
    expect(view.result.current.task?.stateProject?.value).toBe('Done');
    expect(screen.queryByTestId('toast')).toBeNull();
  }, 30_000);

  it('a refused completion shows no success toast and puts the card back', async () => {
    const setup = await mount();
    const id = await newTask(setup, 'Gone meanwhile');
    setup.unmount();
    const view = await mount(id);
    // Another member deletes it; this page has not heard yet.
    await gqlAs(benCookie, 'mutation($t: ID!) { delTask(task: $t) { id } }', { t: id });

    let result: { ok: boolean; error?: string } | undefined;
    await act(async () => {
      result = await view.result.current.complete.toggleCompleted();
    });
    expect(result).toMatchObject({ ok: false, error: 'Wrong Task' });
    expect(screen.queryByText('Task completed')).toBeNull();
    expect(screen.queryByTestId('toast')).toBeNull();
    // The optimistic move is undone and nothing of the refusal was written.
    expect(view.result.current.task?.stateProject?.id).toBe(states[0]!.id);
    expect(view.result.current.task?.completedAt ?? null).toBeNull();
    expect(findTaskInCache(view.client, id)?.name).toBe('Gone meanwhile');
    expect(tracked.some(([name]) => name === 'task_updated')).toBe(false);
  }, 30_000);

  it('a refused edit answers not ok and leaves the cached task as it was', async () => {
    const view = await mount();
    const id = await newTask(view, 'Stay here');
    const foreignState = (
      await gqlAs<{ getStatesProject: State[] }>(
        adaCookie,
        'query($p: ID) { getStatesProject(project: $p) { id value position } }',
        { p: personal.id },
      )
    ).getStatesProject[2]!;
    let result: { ok: boolean; error?: string } = { ok: true };
    await act(async () => {
      result = await view.result.current.update.updateTask({
        variables: { id, stateProject: foreignState.id, name: 'Moved away' },
      });
    });
    expect(result).toMatchObject({ ok: false, error: 'Wrong State' });
    expect(findTaskInCache(view.client, id)).toMatchObject({
      name: 'Stay here',
      stateProject: { id: states[0]!.id },
    });
  }, 30_000);

  it('"Keep Subtasks" detaches every subtask on the service, cached or not', async () => {
    const view = await mount();
    const parent = await newTask(view, 'Parent');
    const cachedSub = await newTask(view, 'Known subtask', { parentTask: parent });
    const unknownSub = await createAsBen('Subtask this page never saw', parent);
    expect(findTaskInCache(view.client, unknownSub)).toBeNull();
    const from = (await control<unknown[]>(server, '/__test/received')).length;

    act(() => view.result.current.dialogs.handleDeleteTask({ id: parent, name: 'Parent' }));
    expect(
      await screen.findByText('Do you want to delete all subtasks in this task?'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Keep Subtasks' }));

    await waitFor(() => expect(ids(view.result.current.list)).not.toContain(parent));
    expect(ids(view.result.current.list)).toContain(cachedSub);
    expect(findTaskInCache(view.client, cachedSub)?.parentTask).toBeNull();
    expect((await serviceTask(cachedSub))?.parentTask).toBeNull();
    expect((await serviceTask(unknownSub))?.parentTask).toBeNull();
    // One request did it all: no edit per subtask that could fail halfway.
    const sent = (await control<{ operation?: string }[]>(server, '/__test/received')).slice(from);
    expect(
      sent.map((e) => e.operation).filter((op) => op === 'DelTask' || op === 'EdiTask'),
    ).toEqual(['DelTask']);
    expect(tracked).toContainEqual(['task_deleted', { taskId: parent }]);
    await waitFor(() => {
      expect(ids(ben!.list())).not.toContain(parent);
      expect(ben!.list().find((t) => t.id === cachedSub)?.parentTask ?? null).toBeNull();
    });
  }, 30_000);

  it('"Delete All" takes the subtasks along; a task without any asks the plain question', async () => {
    const view = await mount();
    const parent = await newTask(view, 'Parent to go');
    const sub = await newTask(view, 'Goes too', { parentTask: parent });
    // Deleting from the open task dialog closes it.
    act(() => useDashboardStore.getState().setModal('task', { id: parent }));
    act(() => view.result.current.dialogs.handleDeleteTask({ id: parent, name: 'Parent to go' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Delete All' }));
    await waitFor(() => expect(ids(view.result.current.list)).not.toContain(sub));
    expect(ids(view.result.current.list)).not.toContain(parent);
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeUndefined());
    expect(await serviceTask(sub)).toBeNull();
    await waitFor(() => expect(ids(ben!.list())).not.toContain(sub));

    const lone = await newTask(view, 'Lone task');
    act(() => view.result.current.dialogs.handleDeleteTask({ id: lone, name: 'Lone task' }));
    expect(
      await screen.findByText(
        'Are you sure you want to delete this Task? It will be moved to Recently Deleted and permanently deleted after 30 days.',
      ),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(ids(view.result.current.list)).not.toContain(lone));
    expect(await serviceTask(lone)).toBeNull();
    await waitFor(() => expect(ids(ben!.list())).not.toContain(lone));
  }, 30_000);

  it('a refused delete puts the task back', async () => {
    const view = await mount();
    const id = await newTask(view, 'Deleted twice');
    await gqlAs(benCookie, 'mutation($t: ID!) { delTask(task: $t) { id } }', { t: id });
    let result: { ok: boolean } = { ok: true };
    await act(async () => {
      result = await view.result.current.remove.delTask({ task: id });
    });
    expect(result.ok).toBe(false);
    expect(ids(view.result.current.list)).toContain(id);
    expect(tracked.some(([name]) => name === 'task_deleted')).toBe(false);
  }, 30_000);

  it('duplicates a task right after its source, for both members', async () => {
    const view = await mount();
    const id = await newTask(view, 'Original', { positionSection: 10 });
    let copy: Task | null | undefined;
    await act(async () => {
      copy = (await view.result.current.duplicate.duplicateTask({ id })).task;
    });
    expect(copy?.id).toBeTruthy();
    expect(copy?.id).not.toBe(id);
    expect(copy).toMatchObject({ name: 'Original' });
    expect(copy!.positionSection).toBeGreaterThan(10);
    expect(tracked).toContainEqual(['task_created', { id: copy!.id, task: id }]);
    await waitFor(() => expect(ids(view.result.current.list)).toContain(copy!.id));
    await waitFor(() => expect(ben!.list().find((t) => t.id === copy!.id)?.name).toBe('Original'));
  }, 30_000);

  it('follows and unfollows; an assignee cannot', async () => {
    const setup = await mount();
    const id = await newTask(setup, 'Watch this');
    const assigned = await newTask(setup, 'Mine', { users: [adaId] });
    setup.unmount();
    const view = await mount(id);
    await waitFor(() => expect(view.result.current.follow.task?.id).toBe(id));
    expect(view.result.current.follow.isSubscribed).toBe(false);
    expect(view.result.current.follow.getTooltipText()).toBe('Subscribe to task');

    await act(async () => {
      await view.result.current.follow.handleSubscribeToggle();
    });
    expect(view.result.current.follow.isSubscribed).toBe(true);
    expect(view.result.current.follow.getTooltipText()).toBe('Unsubscribe from task');
    expect(ids((await serviceTask(id))?.followers)).toContain(adaId);
    await waitFor(() =>
      expect(ids(ben!.list().find((t) => t.id === id)?.followers)).toContain(adaId),
    );

    // The switch sends only when the wished state differs.
    let unchanged: unknown = 'sent';
    await act(async () => {
      unchanged = await view.result.current.follow.handleSubscribeSwitch(true);
    });
    expect(unchanged).toBeUndefined();
    await act(async () => {
      await view.result.current.follow.handleSubscribeSwitch(false);
    });
    expect(view.result.current.follow.isSubscribed).toBe(false);
    await waitFor(() =>
      expect(ids(ben!.list().find((t) => t.id === id)?.followers)).not.toContain(adaId),
    );

    view.rerender({ taskId: assigned });
    await waitFor(() => expect(view.result.current.follow.isAssignedUser).toBe(true));
    expect(view.result.current.follow.getTooltipText()).toBe("Assigned users can't unsubscribe");
    expect(view.result.current.follow.getSwitchLabel()).toBe('Subscribe to Task (Auto-enabled)');
    let sent: unknown = 'sent';
    await act(async () => {
      sent = await view.result.current.follow.handleSubscribeToggle();
    });
    expect(sent).toBeUndefined();
  }, 30_000);

  it('moves a task to the personal space through the field the service moves on', async () => {
    const setup = await mount();
    const id = await newTask(setup, 'Take home', { users: [adaId] });
    setup.unmount();
    const view = await mount(id);
    let result: { ok: boolean } = { ok: false };
    await act(async () => {
      result = await view.result.current.update.moveProject(view.result.current.task!, {
        id: personal.id,
        name: personal.name,
        isPersonal: true,
      });
    });
    expect(result.ok).toBe(true);
    expect(await screen.findByText(`Task was successfully moved to ${personal.name}`)).toBeTruthy();
    const moved = await gqlAs<{ getTask: WireTask }>(
      adaCookie,
      `query($id: ID!) { getTask(id: $id) { ${TASK_FIELDS} } }`,
      { id },
    );
    expect(moved.getTask.project?.id).toBe(personal.id);
    await waitFor(() => expect(ids(view.result.current.list)).not.toContain(id));
    // Ben is no member of Ada's own space: the task leaves his list of Launch.
    await waitFor(() => expect(ids(ben!.list())).not.toContain(id));

    fireEvent.click(screen.getByRole('button', { name: 'Open' }));
    expect(screen.getByTestId('location').textContent).toBe(`/${personal.id}/tasks?t=${id}`);
  }, 30_000);
});
