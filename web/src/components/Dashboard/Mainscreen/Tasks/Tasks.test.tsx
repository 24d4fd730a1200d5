import { ApolloClient } from '@apollo/client';
import { cleanup, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { renderWithProviders } from '../../../../test/render';
import { teamRow } from '../../../../test/fixtures';
import { scriptedLink } from '../../../../test/scripted-link';
import { storeAnswer } from '../../../../test/subscription-link';
import { GET_TEAM } from '../../../../js/queries';
import { createCache } from '../../../../utils/startup/api/cache';
import '../../../../utils/startup/i18n';
import { useCollapsedColumnsStore } from '../../../stores/use-collapsed-columns-store';
import { useTaskBoardStore } from '../../../stores/use-task-board-store';
import { emptyStateImage } from './StateHeader';
import Tasks from '.';

const state = (id: string, value: string, position: number) => ({
  __typename: 'StateProject',
  id,
  value,
  position,
  icon: 1,
});
const STATES = [state('s1', 'To do', 1), state('s2', 'Doing', 2), state('s3', 'Later on', 7)];
const row = (id: string, stateId: string) => ({
  __typename: 'Task',
  id,
  name: `task ${id}`,
  stateProject: STATES.find((s) => s.id === stateId),
  project: { __typename: 'Project', id: 'p1' },
  positionSection: 1,
});

function mount(path: string) {
  const scripted = scriptedLink({
    GetStatesProject: ({ project }) => (project === 'p1' ? STATES : []),
    GetTasksNew: ({ stateProject }) =>
      stateProject === 's1' ? [row('a', 's1'), row('b', 's1')] : [],
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  storeAnswer(client, GET_TEAM, teamRow('t1', ['u1']));
  renderWithProviders(<Tasks />, { client, path, routes: ['/:project/:category?/:id?'] });
  return scripted.sent;
}

const columnTitles = () =>
  screen
    .getAllByTestId('state-header')
    .map((header) => header.querySelector('[id^="text-dashboard-"]')?.textContent);

beforeEach(() => {
  localStorage.clear();
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
});
afterEach(cleanup);

describe('Tasks', () => {
  it('in all spaces shows the five due-date columns as a list, whatever is stored', async () => {
    localStorage.setItem(
      'filters_overview_tasks',
      JSON.stringify({ grid: true, group: 'section', filter: 'all' }),
    );
    mount('/overview/tasks');
    await waitFor(() => expect(screen.getAllByTestId('state-header')).toHaveLength(5));
    expect(screen.getByTestId('board').getAttribute('data-view')).toBe('list');
    expect(columnTitles()).toEqual([
      'Today',
      'Next 7 Days',
      'Overdue (Last 2 Months)',
      'Later',
      'No Due Date',
    ]);
    expect(screen.queryByTestId('quick-section')).toBeNull();
    // An empty due-date column names itself by its title, not by its stored key.
    await waitFor(() => expect(screen.getAllByTestId('column-empty').length).toBeGreaterThan(0));
    expect(screen.getAllByTestId('column-empty').map((empty) => empty.textContent)).toContain(
      'There are no tasks in Next 7 Days at the moment',
    );
  });

  it('in a space shows its states as board columns with their cards, and the board store knows them', async () => {
    const sent = mount('/p1/tasks');
    await waitFor(() => expect(columnTitles()).toEqual(['To do', 'Doing', 'Later on']));
    const [todo, doing, later] = screen.getAllByTestId('board-column');
    await waitFor(() => expect(within(todo!).getByText('task a')).toBeTruthy());
    expect(todo!.querySelector('[data-item-id="b"]')).not.toBeNull();
    expect(within(todo!).getByTestId('state-count').textContent).toBe('2');
    // Empty columns show their picture by position, 7 counting as 5.
    await waitFor(() => expect(within(doing!).getByTestId('column-empty')).toBeTruthy());
    expect(doing!.querySelector('img')?.getAttribute('src')).toBe(
      '/images/collages/StateTask2.svg',
    );
    await waitFor(() => expect(within(later!).getByTestId('column-empty')).toBeTruthy());
    expect(later!.querySelector('img')?.getAttribute('src')).toBe(
      '/images/collages/StateTask5.svg',
    );
    expect(later!.textContent).toContain('There are no tasks in Later on at the moment');
    expect(screen.getByTestId('quick-section')).toBeTruthy();
    expect(useTaskBoardStore.getState()).toMatchObject({
      projectId: 'p1',
      projectStates: STATES,
      sectionStates: STATES,
      team: { id: 't1' },
    });
    expect(typeof useTaskBoardStore.getState().updateTask).toBe('function');
    const asked = sent.filter((s) => s.operation === 'GetTasksNew').map((s) => s.variables);
    expect(asked.map((v) => v.stateProject).sort()).toEqual(['s1', 's2', 's3']);
  });

  it('draws a collapsed column as a strip that asks for no tasks', async () => {
    useCollapsedColumnsStore.setState({ collapsedByProject: { p1: new Set(['s2']) } });
    const sent = mount('/p1/tasks');
    const strip = await screen.findByTestId('collapsed-column');
    expect(strip.getAttribute('data-column-id')).toBe('s2');
    expect(strip.textContent).toContain('Doing');
    await waitFor(() => expect(screen.getAllByTestId('board-column')).toHaveLength(2));
    await waitFor(() => expect(sent.filter((s) => s.operation === 'GetTasksNew')).toHaveLength(2));
    expect(sent.some((s) => s.variables.stateProject === 's2')).toBe(false);
  });
});

describe('emptyStateImage', () => {
  it.each<[number | undefined, string]>([
    [0, 'StateTask0'],
    [4, 'StateTask4'],
    [5, 'StateTask5'],
    [7, 'StateTask5'],
    [2.5, 'StateTask5'],
    [-1, 'StateTask5'],
    [undefined, 'StateTask0'],
  ])('position %s shows %s', (position, name) => {
    expect(emptyStateImage(position)).toBe(`/images/collages/${name}.svg`);
  });
});
