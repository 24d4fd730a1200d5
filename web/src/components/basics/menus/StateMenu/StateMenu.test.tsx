import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { FilterType, StateType } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useCollapsedColumnsStore } from '../../../stores/use-collapsed-columns-store';
import { StateMenu } from '.';

// Made before the module mocks, which read it.
const tracked = vi.hoisted((): unknown[][] => []);
vi.mock('../../../../utils/analytics/use-tracker', async () =>
  (await import('../../../../test/tracker-mock')).recordingTracker(tracked),
);

const STATE: StateType = {
  __typename: 'StateProject',
  id: 's2',
  value: 'review',
  position: 2,
  icon: 121,
};
const BOARD: Partial<FilterType> = { grid: true, group: 'section' };

function setup(
  filters: Partial<FilterType> = BOARD,
  path = '/p1/tasks',
  menu?: string,
  refuse = false,
) {
  const scripted = scriptedLink({
    UpdateState: (variables) =>
      refuse ? new Error('Wrong State') : { ...STATE, ...variables, id: variables.state },
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  renderWithProviders(
    <div>
      <span id="text-dashboard-s2">{STATE.value}</span>
      <StateMenu menu={menu} state={STATE} filters={filters} tag="text-dashboard-s2">
        <button type="button">Column actions</button>
      </StateMenu>
    </div>,
    { client, path, routes: ['/:project/:category?'] },
  );
  const updates = () =>
    scripted.sent.filter((s) => s.operation === 'UpdateState').map((s) => s.variables);
  return { updates };
}

function openMenu() {
  fireEvent.pointerDown(screen.getByRole('button', { name: 'Column actions' }), {
    button: 0,
    ctrlKey: false,
  });
}
const labels = () => screen.queryAllByRole('menuitem').map((el) => el.textContent);

beforeEach(() => {
  tracked.length = 0;
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
});
afterEach(cleanup);

describe('the column menu', () => {
  it('builds no entries while closed', () => {
    setup();
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
  });

  it.each<[string, Partial<FilterType>, string[]]>([
    ['board by section', BOARD, ['Hide Column', 'Edit Name', 'Edit Icon', 'Delete']],
    ['list by section', { grid: false, group: 'section' }, ['Edit Name', 'Edit Icon', 'Delete']],
    ['board by due date', { grid: true, group: 'duedate' }, ['Hide Column']],
    ['board by assignee', { grid: true, group: 'assignee' }, ['Hide Column']],
    ['list by due date', { grid: false, group: 'duedate' }, []],
  ])('%s offers %j', (_name, filters, expected) => {
    setup(filters);
    openMenu();
    expect(labels()).toEqual(expected);
  });

  it('hides a column of the board of all spaces under "personal" and shows it again', () => {
    setup({ grid: true, group: 'duedate' }, '/overview/tasks');
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Hide Column' }));
    expect(useCollapsedColumnsStore.getState().isCollapsed('personal', 's2')).toBe(true);
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Show Column' }));
    expect(useCollapsedColumnsStore.getState().isCollapsed('personal', 's2')).toBe(false);
    expect(tracked).toEqual([
      [
        'ui_column_visibility_toggled',
        { columnId: 's2', columnName: 'review', action: 'hide', projectId: 'personal' },
      ],
      [
        'ui_column_visibility_toggled',
        { columnId: 's2', columnName: 'review', action: 'show', projectId: 'personal' },
      ],
    ]);
  });

  it('hides a column of a space under that space', () => {
    setup(BOARD, '/p1/tasks', 'context');
    fireEvent.contextMenu(screen.getByRole('button', { name: 'Column actions' }));
    fireEvent.click(screen.getByRole('menuitem', { name: 'Hide Column' }));
    expect(useCollapsedColumnsStore.getState().collapsedByProject).toEqual({
      p1: new Set(['s2']),
    });
  });

  describe('Edit Name', () => {
    beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
    afterEach(() => vi.useRealTimers());

    function rename(text: string) {
      openMenu();
      fireEvent.click(screen.getByRole('menuitem', { name: 'Edit Name' }));
      act(() => {
        vi.advanceTimersByTime(40);
      });
      const title = document.getElementById('text-dashboard-s2')!;
      expect(title.getAttribute('contenteditable')).toBe('true');
      title.textContent = text;
      fireEvent.keyDown(title, { key: 'Enter' });
      return title;
    }

    it('saves the new name of the column', async () => {
      const { updates } = setup();
      rename('  in review ');
      await waitFor(() => expect(updates()).toEqual([{ state: 's2', value: 'in review' }]));
    });

    it('puts the stored name back when the service refuses the new one', async () => {
      const { updates } = setup(BOARD, '/p1/tasks', undefined, true);
      const title = rename('in review');
      await waitFor(() => expect(updates()).toHaveLength(1));
      await waitFor(() => expect(title.textContent).toBe('review'));
    });

    it('puts the stored name back for a blank one and sends nothing', () => {
      const { updates } = setup();
      const title = rename('   ');
      expect(title.textContent).toBe('review');
      expect(updates()).toEqual([]);
    });
  });

  it('asks before deleting the column', async () => {
    setup();
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Delete' }));
    const dialog = await screen.findByRole('dialog', { name: 'review' });
    expect(dialog.textContent).toContain('Are you sure you want to delete this State?');
    expect(dialog.querySelector('svg[data-shape="filled"]')).toBeTruthy();
  });
});
