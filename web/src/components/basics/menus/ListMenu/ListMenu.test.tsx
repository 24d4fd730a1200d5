import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import '../../../../utils/startup/i18n';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { type Script, scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { NavigationMaster } from '../../../Dashboard/Layout/NavigationMaster';
import { useDashboardStore } from '../../../stores/use-dashboard-store';

const ME = { __typename: 'User', id: 'u1', isAuth: true };
const LISTS = [
  { __typename: 'Tag', id: 't1', name: 'Sprint 1', isSprint: true, color: '#d5e1e4' },
  { __typename: 'Tag', id: 't2', name: 'Sprint 2', isSprint: true, color: '#d5e1e4' },
];

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

async function show(script: Script = {}) {
  const { link, sent } = scriptedLink({
    GetProjects: () => [projectRow('p1', { name: 'Launch', position: 1, users: [ME] })],
    GetTags: () => LISTS,
    EdiTag: (v) => ({ ...LISTS.find((l) => l.id === v.id), ...v }),
    delTag: (v) => ({ ...LISTS.find((l) => l.id === v.id), deletedAt: '2026-01-01T00:00:00Z' }),
    ...script,
  });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(<NavigationMaster />, {
    client,
    path: '/p1/tasks/t1',
    routes: ['/:project/:category/:id'],
  });
  await screen.findByText('Sprint 2');
  return { of: (operation: string) => sent.filter((s) => s.operation === operation) };
}

const row = () => screen.getByTestId('list-row-t2');
const name = () => document.getElementById('text-navigation-t2')!;

function openDropdown() {
  fireEvent.pointerDown(within(row()).getByRole('button', { name: 'List menu' }), {
    button: 0,
    ctrlKey: false,
  });
}

/** Starts renaming from the drop-down, types `text` and ends with `key`. */
async function rename(text: string, key: 'Enter' | 'Escape') {
  openDropdown();
  fireEvent.click(screen.getByRole('menuitem', { name: 'Edit' }));
  await waitFor(() => expect(name().getAttribute('contenteditable')).toBe('true'));
  // Typing replaces the text node React rendered, as select-all and typing does.
  name().textContent = text;
  fireEvent.keyDown(name(), { key });
  await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
}

describe('the list menu of the sidebar', () => {
  it('lists Edit, Save as template and Delete, built only while open', async () => {
    await show();
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
    openDropdown();
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'Edit',
      'Save as template',
      'Delete',
    ]);
  });

  it('opens as a context menu on the row', async () => {
    await show();
    fireEvent.contextMenu(row());
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'Edit',
      'Save as template',
      'Delete',
    ]);
  });

  it('renames the list in place and saves the trimmed name', async () => {
    const { of } = await show();
    await rename('  Sprint Two ', 'Enter');
    expect(of('EdiTag').map((s) => s.variables)).toEqual([{ id: 't2', name: 'Sprint Two' }]);
    await waitFor(() => expect(name().textContent).toBe('Sprint Two'));
    expect(name().getAttribute('contenteditable')).toBe('false');
  });

  it.each<[string, string, 'Enter' | 'Escape']>([
    ['a cancelled rename', 'Typed away', 'Escape'],
    ['a blank name', '   ', 'Enter'],
    ['the same name', 'Sprint 2', 'Enter'],
  ])('sends nothing for %s and shows the old name', async (_case, text, key) => {
    const { of } = await show();
    await rename(text, key);
    expect(of('EdiTag')).toEqual([]);
    expect(name().textContent).toBe('Sprint 2');
  });

  it('shows the old name again when the rename is refused', async () => {
    const { of } = await show({ EdiTag: () => new Error('Wrong Tag') });
    await rename('Renamed', 'Enter');
    await waitFor(() => expect(of('EdiTag')).toHaveLength(1));
    await waitFor(() => expect(name().textContent).toBe('Sprint 2'));
    // The row still follows the cache afterwards.
    await rename('Again', 'Escape');
    expect(name().textContent).toBe('Sprint 2');
  });

  it('opens the list template dialog on this list and its space', async () => {
    await show();
    const seen: unknown[] = [];
    const stop = useDashboardStore.subscribe((state) => seen.push(state.modal));
    openDropdown();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Save as template' }));
    stop();
    expect(seen).toContainEqual({
      type: 'listTemplate',
      file: { listId: 't2', project: 'p1', name: 'Sprint 2' },
    });
  });

  it('asks before deleting, then takes the list out of the tree', async () => {
    const { of } = await show();
    openDropdown();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Delete' }));
    await screen.findByRole('dialog', { name: 'Delete List Sprint 2' });
    expect(of('delTag')).toEqual([]);
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.queryByTestId('list-row-t2')).toBeNull());
    expect(of('delTag').map((s) => s.variables)).toEqual([{ id: 't2' }]);
  });

  it('opens the list from its row with a click or a key', async () => {
    await show();
    const press = within(row()).getAllByRole('button')[0]!;
    fireEvent.keyDown(press, { key: 'Enter' });
    expect(screen.getByTestId('location').textContent).toBe('/p1/tasks/t2');
    expect(press.getAttribute('aria-current')).toBe('page');
  });
});
