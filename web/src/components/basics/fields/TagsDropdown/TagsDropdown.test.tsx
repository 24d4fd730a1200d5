import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { Tag, Task } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { type Script, scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { TagsDropdown } from '.';
import { cardChips, chipLabel, toggleTag } from './tag-chips';

const tag = (id: string, name: string): Tag => ({
  __typename: 'Tag',
  id,
  name,
  color: '#EEEBFF',
  isSprint: false,
});
const SPACE_TAGS = [tag('g1', 'design'), tag('g2', 'backend'), tag('g3', 'bug')];
const LIST = { ...tag('l1', 'Sprint 1'), isSprint: true };

function show(task: Partial<Task>, variant?: 'card' | 'taskview', script: Script = {}) {
  const updateTask = vi.fn();
  const { link, sent } = scriptedLink({
    GetTags: () => [...SPACE_TAGS, LIST],
    SetTag: (v) => ({ __typename: 'Tag', id: 'g9', ...v }),
    delTag: (v) => ({
      ...SPACE_TAGS.find((t) => t.id === v.id),
      deletedAt: '2026-01-01T00:00:00Z',
    }),
    ...script,
  });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(
    <TagsDropdown
      task={{ id: 't1', project: { id: 'p1' }, ...task }}
      updateTask={updateTask}
      variant={variant}
    />,
    { client, path: '/p1/tasks', routes: ['/:project/:category?'] },
  );
  return { updateTask, of: (op: string) => sent.filter((s) => s.operation === op) };
}

async function openMenu() {
  const trigger = await screen.findByRole('button', { name: 'Tag' });
  fireEvent.pointerDown(trigger, { button: 0, ctrlKey: false });
  await screen.findByRole('menu');
}

afterEach(cleanup);

describe('chips and toggling', () => {
  it.each<[number, number, number]>([
    [0, 0, 0],
    [2, 2, 0],
    [5, 2, 3],
  ])('%i tags show %i chips and +%i', (count, shown, more) => {
    const tags = Array.from({ length: count }, (_, i) => i);
    expect(cardChips(tags)).toEqual({ shown: tags.slice(0, shown), more });
  });

  it.each([
    [{ id: 'abcdef123', name: 'design' }, 'design'],
    [{ id: 'abcdef123', name: '' }, 'f123'],
    [{ id: 'abcdef123' }, 'f123'],
  ])('labels %j as %s', (entry, label) => expect(chipLabel(entry)).toBe(label));

  it('takes a present tag out and appends an absent one', () => {
    const [a, b] = SPACE_TAGS;
    expect(toggleTag([a!, b!], a!)).toEqual([b]);
    expect(toggleTag([b!], a!)).toEqual([b, a]);
  });
});

describe('TagsDropdown', () => {
  it('shows two chips and +3 on a card with five tags, and nothing on a card without', async () => {
    const tags = ['a', 'b', 'c', 'd', 'e'].map((id) => tag(id, `tag ${id}`));
    show({ tags }, 'card');
    const trigger = await screen.findByRole('button', { name: 'Tag' });
    expect(trigger.textContent).toBe('tag atag b+3');
    cleanup();
    show({ tags: [] }, 'card');
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.queryByRole('button', { name: 'Tag' })).toBeNull();
  });

  it("shows the task's tags the space knows in the dialog, or says there are none", async () => {
    show({ tags: [{ id: 'g2' }, { id: 'gone', name: 'old' }] });
    await waitFor(() =>
      expect(screen.getByRole('button', { name: 'Tag' }).textContent).toBe('backend'),
    );
    cleanup();
    show({ tags: [] });
    expect((await screen.findByRole('button', { name: 'Tag' })).textContent).toBe(
      'No tags assigned',
    );
  });

  it("lists the space's tags, marks the task's, and reports the toggled list", async () => {
    const { updateTask } = show({ tags: [SPACE_TAGS[0]!] });
    await openMenu();
    const items = await screen.findAllByRole('menuitemcheckbox');
    expect(items.map((item) => [item.textContent, item.getAttribute('aria-checked')])).toEqual([
      ['design', 'true'],
      ['backend', 'false'],
      ['bug', 'false'],
    ]);
    fireEvent.click(items[1]!);
    expect(updateTask).toHaveBeenCalledWith({
      tags: [expect.objectContaining({ id: 'g1' }), expect.objectContaining({ id: 'g2' })],
    });
    await openMenu();
    fireEvent.click(screen.getAllByRole('menuitemcheckbox')[0]!);
    expect(updateTask).toHaveBeenLastCalledWith({ tags: [] });
  });

  it('deletes a tag from its cross after asking, without toggling it', async () => {
    const { updateTask, of } = show({ tags: [] });
    await openMenu();
    fireEvent.click(await screen.findByRole('button', { name: 'Delete bug' }));
    await screen.findByRole('dialog', { name: 'Delete Tag bug' });
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(of('delTag').map((s) => s.variables)).toEqual([{ id: 'g3' }]));
    expect(updateTask).not.toHaveBeenCalled();
  });

  it("creates a tag and then reports the task's tags with it", async () => {
    const { updateTask, of } = show({ tags: [SPACE_TAGS[0]!] });
    await openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Create New Tag' }));
    const prompt = await screen.findByRole('dialog', { name: 'Create Tag' });
    fireEvent.change(prompt.querySelector('input')!, { target: { value: 'infra' } });
    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() => expect(updateTask).toHaveBeenCalledTimes(1));
    expect(updateTask).toHaveBeenCalledWith({
      tags: [SPACE_TAGS[0], expect.objectContaining({ id: 'g9', name: 'infra' })],
    });
    expect(of('SetTag')[0]?.variables).toEqual(
      expect.objectContaining({ name: 'infra', project: 'p1', isSprint: false }),
    );
  });

  it('reports nothing when the new tag is refused', async () => {
    const { updateTask, of } = show({ tags: [] }, 'taskview', {
      SetTag: () => new Error('Wrong Project'),
    });
    await openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Create New Tag' }));
    const prompt = await screen.findByRole('dialog', { name: 'Create Tag' });
    fireEvent.change(prompt.querySelector('input')!, { target: { value: 'infra' } });
    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() => expect(of('SetTag')).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 30));
    expect(updateTask).not.toHaveBeenCalled();
  });
});
