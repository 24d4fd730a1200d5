import { act, cleanup, fireEvent, renderHook, screen, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import '../../utils/startup/i18n';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { Tag } from '../../js/types';
import {
  type LoopbackDevserver,
  clearSessionCookies,
  devserverClient,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { TAG_COLORS } from '../../utils/constants/colors';
import { useSpaceData } from '../spaces/use-space-data';
import { useTagCreate } from './use-tag-create';
import { useTagData } from './use-tag-data';
import { useTagDelete } from './use-tag-delete';
import { emptyDraft } from './list-drafts';
import { useNewList } from './use-new-list';
import { useTagUpdate } from './use-tag-update';

let server: LoopbackDevserver;

beforeAll(async () => {
  server = await startDevserver();
});
afterAll(() => server.stop());
beforeEach(async () => {
  clearSessionCookies();
  useDashboardStore.setState({ modal: undefined });
  await signInAs(server);
});
afterEach(cleanup);

function useTags() {
  const { spaces } = useSpaceData();
  const projectId = spaces?.find((space) => !space.isPersonal)?.id;
  return {
    projectId,
    data: useTagData({ projectId }),
    create: useTagCreate({ projectId }),
    update: useTagUpdate({ projectId }),
    remove: useTagDelete({ projectId }),
    newList: useNewList({ projectId }),
  };
}

async function mount() {
  const view = renderHook(useTags, {
    wrapper: providersWrapper({ client: devserverClient(server), path: '/start' }),
  });
  await waitFor(() => expect(view.result.current.data.allTags.length).toBeGreaterThan(0));
  return view;
}

const names = (tags: Tag[]) => tags.map((tag) => tag.name);

/** Sends a request as another browser of the same user. */
async function asElsewhere(query: string, variables: Record<string, unknown>) {
  await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', cookie: await sessionCookie(server) },
    body: JSON.stringify({ query, variables }),
  });
}

describe('tag hooks against the devserver', () => {
  it('creates a tag from the prompt and calls back with the id the service gave it', async () => {
    const { result } = await mount();
    const before = result.current.data.spaceTags.length;
    const ids: string[] = [];
    act(() => result.current.create.handleNewTag(false, (id) => ids.push(id)));
    const prompt = await screen.findByRole('dialog', { name: 'Create Tag' });
    fireEvent.change(prompt.querySelector('input')!, { target: { value: '  infra ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() => expect(ids).toHaveLength(1));
    expect(ids[0]).not.toMatch(/^temp-/);
    const made = result.current.data.spaceTags.find((tag) => tag.id === ids[0]);
    expect(made).toEqual(expect.objectContaining({ name: 'infra', isSprint: false }));
    expect(TAG_COLORS.map((c) => c.background)).toContain(made?.color);
    expect(result.current.data.spaceTags).toHaveLength(before + 1);
  });

  it('creates nothing from the prompt with a blank name', async () => {
    const { result } = await mount();
    const before = names(result.current.data.allTags);
    const ids: string[] = [];
    act(() => result.current.create.handleNewTag(false, (id) => ids.push(id)));
    const prompt = await screen.findByRole('dialog', { name: 'Create Tag' });
    fireEvent.change(prompt.querySelector('input')!, { target: { value: '   ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(ids).toEqual([]);
    expect(names(result.current.data.allTags)).toEqual(before);
  });

  it('opens the list dialog for a new list, with the space and the callback', async () => {
    const { result } = await mount();
    const callback = () => undefined;
    act(() => result.current.create.handleNewTag(true, callback));
    expect(useDashboardStore.getState().modal).toEqual({
      type: 'newList',
      file: { projectId: result.current.projectId, callback },
    });
  });

  it('appends a new list to the cached tags at once, then keeps the service answer', async () => {
    const { result } = await mount();
    const before = result.current.data.lists.length;
    let pending!: Promise<{ ok: boolean; tag?: Tag | null }>;
    act(() => {
      pending = result.current.create.setTag({
        name: 'Sprint 9',
        isSprint: true,
        color: '#d5e1e4',
      });
    });
    // The optimistic answer shows before the service has answered.
    expect(result.current.data.lists).toHaveLength(before + 1);
    expect(result.current.data.lists.at(-1)?.id).toMatch(/^temp-/);
    const answer = await act(() => pending);
    expect(answer.ok).toBe(true);
    expect(result.current.data.lists).toHaveLength(before + 1);
    expect(result.current.data.lists.at(-1)?.id).toBe(answer.tag?.id);
  });

  it('renames a tag, and a refused rename answers not ok and puts the name back', async () => {
    const { result } = await mount();
    const bug = result.current.data.spaceTags.find((tag) => tag.name === 'bug')!;
    const renamed = await act(() => result.current.update.ediTag({ id: bug.id, name: 'defect' }));
    expect(renamed.ok).toBe(true);
    expect(result.current.data.spaceTags.find((tag) => tag.id === bug.id)?.name).toBe('defect');

    const refused = await act(() => result.current.update.ediTag({ id: bug.id, name: '  ' }));
    expect(refused).toEqual(expect.objectContaining({ ok: false, error: 'Enter a name' }));
    expect(result.current.data.spaceTags.find((tag) => tag.id === bug.id)?.name).toBe('defect');
  });

  it('asks before deleting a list, then takes it out of every list', async () => {
    const { result } = await mount();
    const list = result.current.data.lists[0]!;
    act(() => result.current.remove.handleDeleteTag(list));
    await screen.findByRole('dialog', { name: `Delete List ${list.name}` });
    fireEvent.click(screen.getByRole('button', { name: 'Discard' }));
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(result.current.data.lists.some((tag) => tag.id === list.id)).toBe(true);

    act(() => result.current.remove.handleDeleteTag(list));
    await screen.findByRole('dialog', { name: `Delete List ${list.name}` });
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() =>
      expect(result.current.data.lists.some((tag) => tag.id === list.id)).toBe(false),
    );
  });

  it('puts a tag back when the service refuses its deletion', async () => {
    const { result } = await mount();
    const tag = result.current.data.spaceTags[0]!;
    // Deleted elsewhere first: this client's deletion is refused.
    await asElsewhere('mutation delTag($id: ID!) { delTag(id: $id) { id } }', { id: tag.id });
    let pending!: Promise<{ ok: boolean }>;
    act(() => {
      pending = result.current.remove.delTag(tag.id);
    });
    expect(result.current.data.spaceTags.some((entry) => entry.id === tag.id)).toBe(false);
    expect((await act(() => pending)).ok).toBe(false);
    expect(result.current.data.spaceTags.some((entry) => entry.id === tag.id)).toBe(true);
  });

  it('creates a list with its named drafts in it, in their order, and skips blank rows', async () => {
    const { result } = await mount();
    const drafts = [
      { ...emptyDraft(), name: ' One ' },
      { ...emptyDraft(), name: '  ' },
      { ...emptyDraft(), name: 'Two', sourceStateName: ' done ' },
    ];
    const created = await act(() => result.current.newList.create('Sprint 7', drafts));
    expect(created.ok).toBe(true);
    expect(result.current.data.lists.find((list) => list.id === created.listId)?.name).toBe(
      'Sprint 7',
    );
    const response = await fetch(server.origin, {
      method: 'POST',
      headers: { 'content-type': 'application/json', cookie: await sessionCookie(server) },
      body: JSON.stringify({
        query: `query ($project: ID) { getTasksNew(project: $project, first: 200) {
          id name positionSection sprint { id } stateProject { value } } }`,
        variables: { project: result.current.projectId },
      }),
    });
    const tasks = (
      (await response.json()) as {
        data: {
          getTasksNew: {
            id: string;
            name: string;
            positionSection: number;
            sprint: { id: string } | null;
            stateProject: { value: string };
          }[];
        };
      }
    ).data.getTasksNew.filter((task) => task.sprint?.id === created.listId);
    const byId = new Map(tasks.map((task) => [task.id, task]));
    // Each task carries its draft's id; a blank row made none.
    expect([...byId.keys()].sort()).toEqual([drafts[0]!.id, drafts[2]!.id].sort());
    expect(byId.get(drafts[0]!.id)?.name).toBe('One');
    expect(byId.get(drafts[2]!.id)?.stateProject.value).toBe('Done');
    expect(byId.get(drafts[0]!.id)!.positionSection).toBeLessThan(
      byId.get(drafts[2]!.id)!.positionSection,
    );
  });
});
