import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { Tag, Task } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { ListDropdown } from '.';

const list = (id: string, name: string): Tag => ({
  __typename: 'Tag',
  id,
  name,
  color: '#d5e1e4',
  isSprint: true,
});
const LISTS = [list('l1', 'Sprint 1'), list('l2', 'Launch week')];

function show(task: Partial<Task>, variant?: 'card') {
  const updateTask = vi.fn();
  const { link, sent } = scriptedLink({
    GetTags: () => [...LISTS, { __typename: 'Tag', id: 'g1', name: 'bug', isSprint: false }],
    delTag: (v) => ({ ...LISTS.find((l) => l.id === v.id), deletedAt: '2026-01-01T00:00:00Z' }),
  });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(
    <ListDropdown
      task={{ id: 't1', project: { id: 'p1' }, ...task }}
      updateTask={updateTask}
      variant={variant}
    />,
    { client, path: '/p1/tasks', routes: ['/:project/:category?'] },
  );
  return { updateTask, of: (op: string) => sent.filter((s) => s.operation === op) };
}

async function openMenu() {
  fireEvent.pointerDown(await screen.findByRole('button', { name: 'List' }), {
    button: 0,
    ctrlKey: false,
  });
  return (await screen.findAllByRole('menuitem')).map((item) => item.textContent);
}

beforeEach(() => useDashboardStore.setState({ modal: undefined }));
afterEach(cleanup);

describe('ListDropdown', () => {
  it.each<[string, Partial<Task>, 'card' | undefined, string]>([
    ['the dialog, with a list', { sprint: { id: 'l2' } }, undefined, 'Launch week'],
    ['the dialog, without', {}, undefined, 'Unassigned List'],
    ['a card, with a list', { sprint: { id: 'l2' } }, 'card', 'Launch week'],
    ['a card, without', { sprint: null }, 'card', ''],
  ])('names the list on %s', async (_case, task, variant, text) => {
    show(task, variant);
    await waitFor(() =>
      expect(screen.getByRole('button', { name: 'List' }).textContent).toBe(text),
    );
  });

  it("offers the space's other lists and reports the chosen one", async () => {
    const { updateTask } = show({ sprint: { id: 'l1' } });
    expect(await openMenu()).toEqual(['Launch week', 'Unassign List', 'Create New List']);
    fireEvent.click(screen.getByRole('menuitem', { name: /Launch week/ }));
    expect(updateTask).toHaveBeenCalledTimes(1);
    expect(updateTask.mock.calls[0]?.[0]).toMatchObject({
      sprint: { id: 'l2', name: 'Launch week' },
    });
  });

  it('unassigns the list, an entry only a task with a list has', async () => {
    const { updateTask } = show({ sprint: { id: 'l1' } });
    await openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Unassign List' }));
    expect(updateTask).toHaveBeenCalledWith({ sprint: null });
    cleanup();
    show({});
    expect(await openMenu()).toEqual(['Sprint 1', 'Launch week', 'Create New List']);
  });

  it('opens the list dialog for a new list and does not assign it', async () => {
    const { updateTask } = show({});
    await openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Create New List' }));
    expect(useDashboardStore.getState().modal).toEqual({
      type: 'newList',
      file: { projectId: 'p1' },
    });
    expect(updateTask).not.toHaveBeenCalled();
  });

  it('deletes a list from its cross after asking', async () => {
    const { updateTask, of } = show({});
    await openMenu();
    fireEvent.click(screen.getByRole('button', { name: 'Delete Sprint 1' }));
    await screen.findByRole('dialog', { name: 'Delete List Sprint 1' });
    expect(of('delTag')).toEqual([]);
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(of('delTag').map((s) => s.variables)).toEqual([{ id: 'l1' }]));
    expect(updateTask).not.toHaveBeenCalled();
  });
});
