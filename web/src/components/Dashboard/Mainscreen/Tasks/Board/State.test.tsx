import { ApolloClient } from '@apollo/client';
import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { renderWithProviders } from '../../../../../test/render';
import { type Script, scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import '../../../../../utils/startup/i18n';
import { useCollapsedColumnsStore } from '../../../../stores/use-collapsed-columns-store';
import Tasks from '..';

const STATES = [
  { __typename: 'StateProject', id: 's1', value: 'To do', position: 1, icon: 1 },
  { __typename: 'StateProject', id: 's2', value: 'Doing', position: 2, icon: 1 },
];

/** Tasks `from` … `from + count - 1` of state s1, on the list `sprint` when given. */
function rows(from: number, count: number, sprint?: string) {
  return Array.from({ length: count }, (_, i) => ({
    __typename: 'Task',
    id: `t${from + i}`,
    name: `task ${from + i}`,
    stateProject: STATES[0],
    project: { __typename: 'Project', id: 'p1' },
    sprint: sprint ? { __typename: 'Tag', id: sprint } : null,
    positionSection: from + i + 1,
  }));
}

function mount(pages: Script['GetTasksNew'], { grid = false, path = '/p1/tasks' } = {}) {
  localStorage.setItem(
    'filters_p1_tasks',
    JSON.stringify({ grid, group: 'section', filter: 'all' }),
  );
  const scripted = scriptedLink(
    {
      GetStatesProject: ({ project }) => (project === 'p1' ? STATES : []),
      GetTasksNew: (variables) => (variables.stateProject === 's1' ? pages(variables) : []),
    },
    // Long enough to see a page in flight, also on a loaded machine.
    { delays: { GetTasksNew: 250 } },
  );
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  renderWithProviders(<Tasks />, { client, path, routes: ['/:project/:category?/:id?'] });
  const pagesAsked = () =>
    scripted.sent
      .filter((s) => s.operation === 'GetTasksNew' && s.variables.stateProject === 's1')
      .map((s) => s.variables.skip);
  return { pagesAsked };
}

const column = (id: string) =>
  screen
    .getAllByTestId('board-column')
    .find((element) => element.getAttribute('data-column-id') === id)!;
const shown = (id: string) => column(id).querySelectorAll('[data-item-id]').length;

beforeEach(() => {
  localStorage.clear();
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
});

describe('paging a list section', () => {
  it('offers "Load more" while more may follow, shows three placeholder rows while the page loads, and stops at the end', async () => {
    const { pagesAsked } = mount(({ skip }) => (skip === 0 ? rows(0, 10) : rows(10, 5)));
    await waitFor(() => expect(shown('s1')).toBe(10));
    const button = within(column('s1')).getByTestId('load-more');
    expect(button.textContent).toBe('Load more');
    // A section that has nothing more to offer has no button.
    expect(within(column('s2')).queryByTestId('load-more')).toBeNull();

    fireEvent.click(button);
    const loading = await within(column('s1')).findByTestId('column-more-placeholders');
    expect(within(column('s1')).queryByTestId('load-more')).toBeNull();
    const bars = Array.from(loading.querySelectorAll<HTMLElement>('[aria-hidden]'));
    expect(bars.map((bar) => bar.style.width)).toEqual(['40%', '55%', '70%']);
    expect(pagesAsked()).toEqual([0, 10]);

    await waitFor(() => expect(shown('s1')).toBe(15));
    expect(within(column('s1')).queryByTestId('column-more-placeholders')).toBeNull();
    // Fewer than ten rows ended it.
    expect(within(column('s1')).queryByTestId('load-more')).toBeNull();
  });

  it('has no button on the board, where a column pages as it is scrolled', async () => {
    mount(({ skip }) => (skip === 0 ? rows(0, 10) : []), { grid: true });
    await waitFor(() => expect(shown('s1')).toBe(10));
    expect(screen.queryByTestId('load-more')).toBeNull();
  });

  it('keeps its placeholders, not its empty state, while it pages past a first page narrowed away', async () => {
    const { pagesAsked } = mount(
      ({ skip }) => (skip === 0 ? rows(0, 10, 'other-list') : rows(10, 1)),
      { path: '/p1/tasks/unassigned' },
    );
    await waitFor(() => expect(pagesAsked()).toEqual([0, 10]));
    // The second page is on its way: nothing is known to be missing yet. The column draws
    // its placeholders in the render after the request leaves.
    await waitFor(() =>
      expect(within(column('s1')).getByTestId('column-placeholders')).toBeTruthy(),
    );
    expect(within(column('s1')).queryByTestId('column-empty')).toBeNull();
    await waitFor(() => expect(shown('s1')).toBe(1));
    expect(column('s1').querySelector('[data-item-id="t10"]')).not.toBeNull();
  });
});

describe("a board column's header", () => {
  it.each([
    [true, 'section', true],
    [false, 'section', false],
    [true, 'duedate', false],
  ])('on the board %s in the %s grouping has the quick add "+": %s', async (grid, group, has) => {
    localStorage.setItem('filters_p1_tasks', JSON.stringify({ grid, group, filter: 'all' }));
    const scripted = scriptedLink({
      GetStatesProject: () => STATES,
      GetTasksNew: () => [],
    });
    const client = new ApolloClient({ link: scripted.link, cache: createCache() });
    renderWithProviders(<Tasks />, {
      client,
      path: '/p1/tasks',
      routes: ['/:project/:category?/:id?'],
    });
    await waitFor(() => expect(screen.getAllByTestId('state-header').length).toBeGreaterThan(0));
    const header = screen.getAllByTestId('state-header')[0]!;
    const plus = within(header).queryByRole('button', { name: 'Quick Task' });
    expect(plus !== null).toBe(has);
    if (!plus) return;
    fireEvent.click(plus);
    const field = await within(header.parentElement!).findByPlaceholderText('Task name...');
    expect(document.activeElement).toBe(field);
  });
});
