import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../utils/startup/i18n';
import { isModal, useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { Task } from '../../js/types';
import { SHOW_TOAST_EVENT, type ToastParams } from '../../prismel/utils/toast';
import {
  ADA,
  type LoopbackDevserver,
  clearSessionCookies,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { devserverClient } from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { useTasksBulkActions } from './use-tasks-bulk-actions';

vi.mock('../../utils/helpers/sounds', () => ({ chime: vi.fn(), sound: vi.fn() }));
vi.mock('../../utils/helpers/disintegrate', () => ({ disintegrateItems: () => Promise.resolve() }));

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
  priority: number | null;
  stateProject: { id: string } | null;
  tags: { id: string }[];
  sprint: { id: string } | null;
  deletedAt: string | null;
}

let server: LoopbackDevserver;
let cookie: string;
let launch: Space;
let personal: Space;
const toasts: ToastParams[] = [];
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);

async function gql<T>(query: string, variables = {}): Promise<T> {
  const response = await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', cookie },
    body: JSON.stringify({ query, variables }),
  });
  const body = (await response.json()) as { data: T; errors?: { message: string }[] };
  if (body.errors) throw new Error(body.errors.map((e) => e.message).join('; '));
  return body.data;
}

async function statesOf(space: Space): Promise<State[]> {
  const { getStatesProject } = await gql<{ getStatesProject: State[] }>(
    'query($p: ID) { getStatesProject(project: $p) { id value position } }',
    { p: space.id },
  );
  return getStatesProject.sort((a, b) => a.position - b.position);
}

/** A new task of `space`, as the list view would hold it when selected. */
async function newTask(space: Space, extra: Record<string, unknown> = {}): Promise<Task> {
  const id = generateCuid();
  await gql(
    'mutation($id: ID, $name: String!, $project: ID, $tags: [ID]) { setTask(id: $id, name: $name, project: $project, tags: $tags) { id } }',
    { id, name: `Bulk ${id.slice(-4)}`, project: space.id, ...extra },
  );
  const tags = ((extra.tags as string[] | undefined) ?? []).map((tag) => ({ id: tag }));
  const task: Task = { id, name: 'x', project: { id: space.id }, tags };
  return task;
}

async function serviceTask(id: string): Promise<WireTask | null> {
  const { getTask } = await gql<{ getTask: WireTask | null }>(
    'query($id: ID!) { getTask(id: $id) { id priority deletedAt stateProject { id } tags { id } sprint { id } } }',
    { id },
  ).catch(() => ({ getTask: null }));
  return getTask;
}

function mount(selected: Task[], projectId?: string) {
  const clear = vi.fn();
  const view = renderHook(() => useTasksBulkActions({ selected, clear, projectId }), {
    wrapper: providersWrapper({
      client: devserverClient(server),
      path: projectId ? `/${projectId}/tasks` : '/overview/tasks',
      routes: ['/:project/:category'],
    }),
  });
  return { ...view, clear };
}

beforeAll(async () => {
  server = await startDevserver();
  cookie = await sessionCookie(server, ADA);
  const { getProjects } = await gql<{ getProjects: Space[] }>(
    '{ getProjects { id name isPersonal } }',
  );
  launch = getProjects.find((s) => s.name === 'Launch')!;
  personal = getProjects.find((s) => s.isPersonal)!;
}, 30_000);
afterAll(() => server.stop());
beforeEach(async () => {
  toasts.length = 0;
  window.addEventListener(SHOW_TOAST_EVENT, onToast);
  clearSessionCookies();
  await signInAs(server, ADA);
});
afterEach(() => {
  window.removeEventListener(SHOW_TOAST_EVENT, onToast);
  cleanup();
});

describe('bulk actions against the devserver', () => {
  it('counts in the toast only the changes the service accepted', async () => {
    const a = await newTask(launch);
    const b = await newTask(launch);
    // Deleted meanwhile by someone else: the service refuses its edit.
    const gone = await newTask(launch);
    await gql('mutation($t: ID!) { delTask(task: $t) { id } }', { t: gone.id });
    const view = mount([a, gone, b], launch.id);

    let accepted = -1;
    await act(async () => {
      accepted = await view.result.current.handleSetPriority(2);
    });
    expect(accepted).toBe(2);
    expect(view.clear).toHaveBeenCalledOnce();
    expect((await serviceTask(a.id))?.priority).toBe(2);
    expect((await serviceTask(b.id))?.priority).toBe(2);
    expect(toasts.filter((toast) => toast.variant === 'info')).toEqual([
      expect.objectContaining({ title: '2 Tasks', description: 'Priority updated' }),
    ]);
  });

  it('skips a tag already present, counts that task, and clears nothing on an empty selection', async () => {
    const { setTag } = await gql<{ setTag: { id: string } }>(
      'mutation($p: ID!) { setTag(name: "urgent-fix", project: $p, isSprint: false) { id } }',
      { p: launch.id },
    );
    const tagged = await newTask(launch, { tags: [setTag.id] });
    const plain = [await newTask(launch), await newTask(launch)];
    const view = mount([tagged, ...plain], launch.id);
    await waitFor(() =>
      expect(view.result.current.spaceTags.map((tag) => tag.id)).toContain(setTag.id),
    );
    await act(async () => {
      await view.result.current.handleSetTag({ id: setTag.id });
    });
    for (const task of [tagged, ...plain]) {
      expect((await serviceTask(task.id))?.tags.map((tag) => tag.id)).toEqual([setTag.id]);
    }
    expect(toasts.at(-1)).toMatchObject({ title: '3 Tasks', description: 'Tags updated' });

    const empty = mount([], launch.id);
    let sent = -1;
    await act(async () => {
      sent = await empty.result.current.handleSetPriority(1);
    });
    expect(sent).toBe(0);
    expect(empty.clear).not.toHaveBeenCalled();
  });

  it("in all spaces offers the personal space's states and moves only that space's tasks", async () => {
    const [, second] = await statesOf(personal);
    const launchStates = await statesOf(launch);
    const mine = await newTask(personal);
    const shared = await newTask(launch);
    const sharedBefore = (await serviceTask(shared.id))?.stateProject?.id;
    expect(launchStates.map((s) => s.id)).toContain(sharedBefore);
    const view = mount([shared, mine]);
    await waitFor(() => expect(view.result.current.states.map((s) => s.id)).toContain(second!.id));
    expect(view.result.current.spaceId).toBe(personal.id);

    await act(async () => {
      await view.result.current.handleSetState(view.result.current.states[1]!);
    });
    expect((await serviceTask(mine.id))?.stateProject?.id).toBe(second!.id);
    expect((await serviceTask(shared.id))?.stateProject?.id).toBe(sharedBefore);
    expect(toasts.at(-1)).toMatchObject({
      title: '1 Task',
      description: `Moved to ${second!.value}`,
    });
  });

  it('puts the selection in a list made from the bar and keeps it selected', async () => {
    const tasks = [await newTask(launch), await newTask(launch)];
    const view = mount(tasks, launch.id);
    act(() => view.result.current.handleCreateList());
    const modal = useDashboardStore.getState().modal;
    expect(isModal(modal, 'newList') && modal.file?.projectId).toBe(launch.id);
    const { setTag } = await gql<{ setTag: { id: string } }>(
      'mutation($p: ID!) { setTag(name: "Sprint 9", project: $p, isSprint: true) { id } }',
      { p: launch.id },
    );
    // The list dialog calls back with the new list's id once the service made it.
    await act(async () => {
      if (isModal(modal, 'newList')) modal.file?.callback?.(setTag.id);
      await waitFor(async () =>
        expect((await serviceTask(tasks[1]!.id))?.sprint?.id).toBe(setTag.id),
      );
    });
    expect((await serviceTask(tasks[0]!.id))?.sprint?.id).toBe(setTag.id);
    expect(view.clear).not.toHaveBeenCalled();
    await waitFor(() =>
      expect(toasts.at(-1)).toMatchObject({ title: '2 Tasks', description: 'Added to list' }),
    );
    act(() => useDashboardStore.getState().setModal());
  });

  it('deletes the selection and reports the deletions taken', async () => {
    const tasks = [await newTask(launch), await newTask(launch), await newTask(launch)];
    const view = mount(tasks, launch.id);
    let accepted = -1;
    await act(async () => {
      accepted = await view.result.current.handleRemoveAll();
    });
    expect(accepted).toBe(3);
    for (const task of tasks) {
      const after = await serviceTask(task.id);
      expect(after === null || !!after.deletedAt).toBe(true);
    }
    expect(toasts.at(-1)).toMatchObject({ title: '3 Tasks', description: 'Deleted' });
    expect(view.clear).toHaveBeenCalledOnce();
  });
});
