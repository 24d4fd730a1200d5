import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes, useNavigate } from 'react-router';
import { afterEach, describe, expect, it } from 'vitest';
import { useDisplay } from './use-display';

function wrapperAt(path: string) {
  return function Wrapper({ children }: { children: ReactNode }) {
    return (
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/:project/:category?/:id?" element={children} />
        </Routes>
      </MemoryRouter>
    );
  };
}

const SPACE_A = 'aaaaaaaaaaaaaaaaaaaaaaaa';
const SPACE_B = 'bbbbbbbbbbbbbbbbbbbbbbbb';

function mount(path: string, type: 'task' | 'file' | 'doc' = 'task') {
  return renderHook(() => useDisplay({ type }), { wrapper: wrapperAt(path) });
}

afterEach(() => localStorage.clear());

describe('useDisplay', () => {
  it('keeps space A, space B and the overview apart, and each survives a reload', () => {
    const a = mount(`/${SPACE_A}/tasks`);
    act(() => a.result.current.handleFilter({ order: 'priority', asc: false }));
    expect(a.result.current.filters).toMatchObject({ order: 'priority', asc: false });
    a.unmount();

    const b = mount(`/${SPACE_B}/tasks`);
    expect(b.result.current.filters).toMatchObject({ order: 'default', asc: true });
    act(() => b.result.current.handleFilter({ order: 'name' }));
    b.unmount();

    const overview = mount('/overview/tasks');
    expect(overview.result.current.filters.order).toBe('default');
    act(() => overview.result.current.handleFilter({ order: 'duedate' }));
    overview.unmount();

    const stored = (key: string) => JSON.parse(localStorage.getItem(key) ?? 'null') as object;
    expect(stored(`filters_${SPACE_A}_tasks`)).toMatchObject({ order: 'priority', asc: false });
    expect(stored(`filters_${SPACE_B}_tasks`)).toMatchObject({ order: 'name' });
    expect(stored('filters_overview_tasks')).toMatchObject({ order: 'duedate' });

    // A fresh mount is what a reload gives: the records come back from storage.
    expect(mount(`/${SPACE_A}/tasks`).result.current.filters.order).toBe('priority');
    expect(mount(`/${SPACE_B}/tasks`).result.current.filters.order).toBe('name');
    expect(mount('/overview/tasks').result.current.filters.order).toBe('duedate');
    // The files of space A have their own record.
    expect(mount(`/${SPACE_A}/files`, 'file').result.current.filters.order).toBe('default');
  });

  it('re-reads the settings when the route moves to another space and starts the search empty', () => {
    localStorage.setItem(`filters_${SPACE_B}_tasks`, JSON.stringify({ order: 'name' }));
    const hook = renderHook(
      () => ({ display: useDisplay({ type: 'task' }), navigate: useNavigate() }),
      { wrapper: wrapperAt(`/${SPACE_A}/tasks`) },
    );
    const go = (path: string) => act(() => void hook.result.current.navigate(path));
    act(() => hook.result.current.display.handleFilter({ search: 'launch', order: 'priority' }));
    expect(hook.result.current.display.filters).toMatchObject({
      search: 'launch',
      order: 'priority',
    });

    go(`/${SPACE_B}/tasks`);
    expect(hook.result.current.display.filters).toMatchObject({ search: '', order: 'name' });
    go(`/${SPACE_A}/tasks`);
    expect(hook.result.current.display.filters).toMatchObject({ search: '', order: 'priority' });
  });

  it('never stores the search, and writes nothing until a setting changes', () => {
    const hook = mount(`/${SPACE_A}/tasks`);
    act(() => hook.result.current.handleFilter({ search: 'draft' }));
    expect(localStorage.getItem(`filters_${SPACE_A}_tasks`)).toBeNull();
    act(() => hook.result.current.handleFilter({ filter: 'high' }));
    const stored = JSON.parse(localStorage.getItem(`filters_${SPACE_A}_tasks`)!) as object;
    expect(stored).not.toHaveProperty('search');
    expect(stored).toMatchObject({ filter: 'high' });
  });

  it('shows list rows grouped by due date in the overview whatever was stored', () => {
    localStorage.setItem(
      'filters_overview_tasks',
      JSON.stringify({ grid: true, group: 'assignee', order: 'name' }),
    );
    const { result } = mount('/overview/tasks');
    expect(result.current.filters).toMatchObject({ grid: false, group: 'duedate', order: 'name' });
    expect(result.current.defaultFilters).toMatchObject({ grid: false, group: 'duedate' });
  });

  it("a change on the space's home keeps the grouping chosen on its tasks screen", () => {
    const board = mount(`/${SPACE_A}/tasks`);
    act(() => board.result.current.handleFilter({ group: 'assignee', grid: false }));
    board.unmount();

    const home = mount(`/${SPACE_A}`);
    expect(home.result.current.filters).toMatchObject({ group: 'section', grid: true });
    act(() => home.result.current.handleFilter({ ...home.result.current.filters, order: 'name' }));
    home.unmount();

    expect(mount(`/${SPACE_A}/tasks`).result.current.filters).toMatchObject({
      group: 'assignee',
      grid: false,
      order: 'name',
    });
  });

  it('falls back to the defaults on an unreadable record', () => {
    localStorage.setItem(`filters_${SPACE_A}_tasks`, '{oops');
    const { result } = mount(`/${SPACE_A}/tasks`);
    expect(result.current.filters).toEqual({ ...result.current.defaultFilters });
  });

  it('keeps two list kinds mounted side by side apart', () => {
    const { result } = renderHook(
      () => [useDisplay({ type: 'task' }), useDisplay({ type: 'file' })] as const,
      { wrapper: wrapperAt(`/${SPACE_A}/tasks`) },
    );
    act(() => result.current[1].handleFilter({ order: 'uploaded' }));
    expect(result.current[0].filters.order).toBe('default');
    expect(result.current[1].filters.order).toBe('uploaded');
  });
});
