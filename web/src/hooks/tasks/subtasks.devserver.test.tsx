import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../utils/startup/i18n';
import { SHOW_TOAST_EVENT, type ToastParams } from '../../prismel/utils/toast';
import {
  ADA,
  type LoopbackDevserver,
  clearSessionCookies,
  devserverClient,
  serviceCall,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { SUBTASKS_PAGE_SIZE, useSubtasks } from './use-subtasks';
import { useAddSubtask } from './use-add-subtask';
import { useSubtaskPosition } from './use-subtask-position';

vi.mock('../../utils/analytics/use-tracker', async () =>
  (await import('../../test/tracker-mock')).recordingTracker([]),
);

let server: LoopbackDevserver;
let adaCookie: string;
let spaceId: string;

const gqlAs = <T,>(query: string, variables = {}) =>
  serviceCall<T>(server, adaCookie, query, variables);

async function make(name: string, parentTask?: string): Promise<string> {
  const { setTask } = await gqlAs<{ setTask: { id: string } }>(
    'mutation($name: String!, $project: ID, $parentTask: ID) { setTask(name: $name, project: $project, parentTask: $parentTask) { id } }',
    { name, project: spaceId, parentTask },
  );
  return setTask.id;
}

/** The subtasks of `id` in the service's own order. */
async function serviceOrder(id: string): Promise<string[]> {
  const { getTask } = await gqlAs<{ getTask: { subtasks: { name: string }[] } }>(
    'query($id: ID!) { getTask(id: $id) { subtasks { name } } }',
    { id },
  );
  return getTask.subtasks.map((s) => s.name);
}

function usePanel({ taskId }: { taskId: string }) {
  return {
    family: useSubtasks({ taskId }),
    ...useAddSubtask(),
    ...useSubtaskPosition(),
  };
}

/** The panel's hooks on a page of their own (a fresh cache, as after a reload). */
async function mount(taskId: string) {
  const view = renderHook(usePanel, {
    initialProps: { taskId },
    wrapper: providersWrapper({ client: devserverClient(server) }),
  });
  await waitFor(() => expect(view.result.current.family.loading).toBe(false), { timeout: 5000 });
  return view;
}

const names = (view: Awaited<ReturnType<typeof mount>>) =>
  view.result.current.family.subtasks.map((s) => s.name);

let parent: string;
let grandchild: string;

beforeAll(async () => {
  server = await startDevserver();
  adaCookie = await sessionCookie(server, ADA);
  const { getProjects } = await gqlAs<{ getProjects: { id: string; name: string }[] }>(
    '{ getProjects { id name } }',
  );
  spaceId = getProjects.find((s) => s.name === 'Launch')!.id;
  parent = await make('Parent');
  const first = await make('c1', parent);
  await make('c2', parent);
  await make('c3', parent);
  grandchild = await make('grandchild', first);
}, 30_000);
afterAll(() => server.stop());
beforeEach(async () => {
  clearSessionCookies();
  await signInAs(server, ADA);
});
afterEach(cleanup);

describe('the subtasks panel against the devserver', () => {
  it('adds a subtask at the bottom and moves the last to the top, both kept by the service', async () => {
    const view = await mount(grandchild);
    expect(view.result.current.family.root?.name).toBe('Parent');
    expect(names(view)).toEqual(['c1', 'c2', 'c3']);

    await act(async () => {
      const { family } = view.result.current;
      const result = await view.result.current.addSubtask('c4', family.root!, family.subtasks);
      expect(result?.ok).toBe(true);
    });
    await waitFor(() => expect(names(view)).toEqual(['c1', 'c2', 'c3', 'c4']));
    expect(await serviceOrder(parent)).toEqual(['c1', 'c2', 'c3', 'c4']);
    const added = view.result.current.family.subtasks[3]!;
    const highest = Math.max(
      ...view.result.current.family.subtasks.slice(0, 3).map((s) => s.positionSection ?? 0),
    );
    expect(added.positionSection).toBe(highest + 1);

    let moved: Promise<{ ok: boolean }> | undefined;
    act(() => {
      const { subtasks } = view.result.current.family;
      moved = view.result.current.moveSubtask(subtasks, 3, 0);
    });
    // Shown at once, before the service has answered.
    expect(names(view)).toEqual(['c4', 'c1', 'c2', 'c3']);
    await act(async () => {
      expect((await moved!).ok).toBe(true);
    });
    expect(await serviceOrder(parent)).toEqual(['c4', 'c1', 'c2', 'c3']);

    const reloaded = await mount(parent);
    expect(names(reloaded)).toEqual(['c4', 'c1', 'c2', 'c3']);
  });

  it('puts the order back and says so when the service refuses the move', async () => {
    const view = await mount(parent);
    const before = names(view);
    const toasts: ToastParams[] = [];
    const listen = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
    window.addEventListener(SHOW_TOAST_EVENT, listen);
    try {
      // Deleted elsewhere since the panel read it: the service no longer knows it.
      const last = view.result.current.family.subtasks.at(-1)!;
      await gqlAs('mutation($task: ID!) { delTask(task: $task) { id } }', { task: last.id });
      let result: { ok: boolean; error?: string } | undefined;
      await act(async () => {
        const { subtasks } = view.result.current.family;
        result = await view.result.current.moveSubtask(subtasks, subtasks.length - 1, 0);
      });
      expect(result).toEqual({ ok: false, error: 'Wrong Task' });
      expect(names(view)).toEqual(before);
      expect(toasts.map((t) => [t.variant, t.description])).toEqual([['error', 'Wrong Task']]);
    } finally {
      window.removeEventListener(SHOW_TOAST_EVENT, listen);
    }
  });

  it('reads every subtask of a family larger than one page', async () => {
    const big = await make('Big parent');
    const count = SUBTASKS_PAGE_SIZE + 5;
    for (let i = 0; i < count; i += 1) await make(`b${i}`, big);
    const view = await mount(big);
    expect(view.result.current.family.subtasks).toHaveLength(count);
    expect(names(view).slice(-2)).toEqual([`b${count - 2}`, `b${count - 1}`]);
  }, 30_000);
});
