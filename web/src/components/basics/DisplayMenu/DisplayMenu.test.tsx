import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../utils/startup/i18n';
import { projectRow } from '../../../test/fixtures';
import { renderWithProviders } from '../../../test/render';
import { scriptedLink } from '../../../test/scripted-link';
import type { DisplayMenuKind } from '../../../utils/helpers/display-menu';
import { defaultDisplaySettings, type FilterType } from '../../../utils/helpers/display-settings';
import { createCache } from '../../../utils/startup/api/cache';
import { DisplayMenu } from '.';

const TAGS = [
  { __typename: 'Tag', id: 'l1', name: 'Sprint 1', isSprint: true, color: '#d5e1e4' },
  { __typename: 'Tag', id: 't1', name: 'Backend', isSprint: false, color: '#ff0000' },
];

afterEach(cleanup);

function show(
  path: string,
  options: { type?: DisplayMenuKind; filters?: Partial<FilterType> } = {},
) {
  const { link } = scriptedLink({
    GetProjects: () => [projectRow('p1', { name: 'Launch', position: 1 })],
    GetTags: () => TAGS,
  });
  const client = new ApolloClient({ link, cache: createCache() });
  const type = options.type ?? 'task';
  const defaults = defaultDisplaySettings(type === 'folder' ? 'doc' : type, 'p1');
  const filters = { ...defaults, ...options.filters };
  const handleFilter = vi.fn();
  renderWithProviders(
    <DisplayMenu
      type={type}
      filters={filters}
      defaultFilters={defaults}
      handleFilter={handleFilter}
    >
      <button type="button">Display</button>
    </DisplayMenu>,
    { client, path, routes: ['/:project/:category'] },
  );
  const open = () =>
    fireEvent.pointerDown(screen.getByRole('button', { name: 'Display' }), {
      button: 0,
      ctrlKey: false,
    });
  return { handleFilter, filters, defaults, open };
}

const ROW_NAMES = [
  'List',
  'Board',
  'Filter By',
  'Group by',
  'Order by',
  'Completed Tasks',
  'Reset',
];

function shownRows(): string[] {
  const menu = screen.getByRole('menu');
  const text = menu.textContent ?? '';
  return ROW_NAMES.filter((name) => text.includes(name));
}

describe('DisplayMenu', () => {
  it.each<[string, DisplayMenuKind, string[]]>([
    ['/p1/tasks', 'task', ROW_NAMES],
    ['/overview/tasks', 'task', ['Filter By', 'Order by', 'Reset']],
    ['/p1/files', 'file', ['List', 'Board', 'Filter By', 'Order by', 'Reset']],
    ['/p1/docs', 'doc', ['Filter By', 'Order by', 'Reset']],
  ])('on %s the %s menu shows its rows', (path, type, rows) => {
    const view = show(path, { type, filters: { completed: 'all' } });
    view.open();
    expect(shownRows()).toEqual(rows);
  });

  it('applies a complete record and closes: the view, the direction, the reset', () => {
    const view = show('/p1/tasks', { filters: { order: 'name', grid: true } });
    view.open();
    fireEvent.click(screen.getByRole('menuitem', { name: 'List' }));
    expect(view.handleFilter).toHaveBeenLastCalledWith({ ...view.filters, grid: false });
    expect(screen.queryByRole('menu')).toBeNull();

    view.open();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Ascending' }));
    expect(view.handleFilter).toHaveBeenLastCalledWith({ ...view.filters, asc: false });

    view.open();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Reset' }));
    expect(view.handleFilter).toHaveBeenLastCalledWith(view.defaults);
  });

  it('shows a chip per setting at rest elsewhere, and each cross resets only its own', async () => {
    const view = show('/p1/tasks', {
      filters: { completed: 'day', order: 'duedate', filter: 'l1' },
    });
    const chip = await screen.findByText('Sprint 1');
    expect(screen.getByText('Completed yesterday')).toBeTruthy();
    expect(screen.getByText('By due date')).toBeTruthy();
    fireEvent.click(within(chip.parentElement!).getByRole('button', { name: /Remove/ }));
    expect(view.handleFilter).toHaveBeenLastCalledWith({ ...view.filters, filter: 'all' });
    const order = screen.getByText('By due date').parentElement!;
    fireEvent.click(within(order).getByRole('button', { name: 'Ascending' }));
    expect(view.handleFilter).toHaveBeenLastCalledWith({ ...view.filters, asc: false });
  });

  it('outside the list routes leads to the list instead', () => {
    show('/p1/home');
    expect(screen.queryByRole('button', { name: 'Display' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'View Tasks' }));
    expect(screen.getByTestId('location').textContent).toBe('/p1/tasks');
  });
});
