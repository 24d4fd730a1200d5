import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { StateType, Task } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { StateDropdown } from '.';

// Two columns share a name; the done column is neither the last nor named last.
const STATES: StateType[] = [
  { __typename: 'StateProject', id: 's1', value: 'todo', position: 1, icon: 100 },
  { __typename: 'StateProject', id: 's2', value: 'doing', position: 2, icon: 113 },
  { __typename: 'StateProject', id: 's3', value: 'doing', position: 3, icon: 121 },
  { __typename: 'StateProject', id: 's4', value: 'done', position: 4, icon: 132 },
  { __typename: 'StateProject', id: 's5', value: 'archive', position: 5, icon: 140 },
];

function setup(task: Partial<Task>, variant?: 'taskview') {
  const scripted = scriptedLink({
    GetStatesProject: (variables) => (variables.project === 'p1' ? STATES : []),
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  const updateTask = vi.fn();
  renderWithProviders(
    <StateDropdown task={{ id: 't1', ...task }} variant={variant} updateTask={updateTask} />,
    { client, path: '/p1/tasks', routes: ['/:project/:category?'] },
  );
  return { updateTask, sent: scripted.sent };
}

const space = { id: 'p1' };
const open = (name: RegExp | string) =>
  fireEvent.pointerDown(screen.getByRole('button', { name }), { button: 0, ctrlKey: false });
const reported = (updateTask: ReturnType<typeof vi.fn>) =>
  updateTask.mock.calls.map(([partial]) => [
    (partial as Partial<Task>).id,
    (partial as Partial<Task>).stateProject?.id,
  ]);

afterEach(cleanup);

describe('StateDropdown', () => {
  it('lists the space’s states in column order, the current one (by id) in bold', async () => {
    const { updateTask } = setup({ project: space, stateProject: STATES[2] });
    open('doing');
    await waitFor(() => expect(screen.getAllByRole('menuitem')).toHaveLength(5));
    const items = screen.getAllByRole('menuitem');
    expect(items.map((el) => el.textContent)).toEqual([
      'todo',
      'doing',
      'doing',
      'done',
      'archive',
    ]);
    expect(items.map((el) => el.classList.contains('font-bold'))).toEqual([
      false,
      false,
      true,
      false,
      false,
    ]);
    fireEvent.click(items[0]!);
    expect(reported(updateTask)).toEqual([['t1', 's1']]);
  });

  it('shows the current state’s icon as the trigger, the empty ring without one', async () => {
    setup({ project: space, stateProject: STATES[1] });
    const icon = () => screen.getByRole('button').querySelector('svg')!;
    expect(icon().getAttribute('data-shape')).toBe('half');
    cleanup();
    setup({ project: space, stateProject: null });
    await waitFor(() => expect(icon().getAttribute('data-shape')).toBe('empty'));
    expect(screen.getByRole('button', { name: 'Unassigned' })).toBeTruthy();
  });

  it('tells the user to assign a space first and opens nothing for a task without one', async () => {
    const { updateTask, sent } = setup({ project: null, stateProject: null }, 'taskview');
    open('Unassigned');
    await screen.findByText('Assign a project');
    expect(screen.getByText('before assigning a state.')).toBeTruthy();
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
    // The route's space has states, yet they are no columns of this task.
    await waitFor(() =>
      expect(sent.filter((s) => s.operation === 'GetStatesProject')).toHaveLength(1),
    );
    fireEvent.click(screen.getByRole('button', { name: 'Next state' }));
    fireEvent.click(screen.getByRole('button', { name: 'Complete' }));
    expect(updateTask).not.toHaveBeenCalled();
  });

  it.each<[string, StateType | null, string]>([
    ['the second of two equally named columns', STATES[2]!, 's4'],
    ['the first of two equally named columns', STATES[1]!, 's3'],
    ['the last column', STATES[4]!, 's1'],
    ['no state', null, 's1'],
  ])('"next state" after %s', async (_name, current, next) => {
    const { updateTask } = setup({ project: space, stateProject: current }, 'taskview');
    await waitFor(() => expect(screen.getByRole('button', { name: 'Complete' })).toBeTruthy());
    const button = screen.getByRole('button', { name: 'Next state' });
    await waitFor(() => {
      fireEvent.click(button);
      expect(updateTask).toHaveBeenCalled();
    });
    expect(reported(updateTask)[0]).toEqual(['t1', next]);
  });

  it('"complete" reports the done column, also for a task already there', async () => {
    const { updateTask } = setup({ project: space, stateProject: STATES[3] }, 'taskview');
    const complete = screen.getByRole('button', { name: 'Complete' });
    await waitFor(() => expect(complete.getAttribute('aria-pressed')).toBe('true'));
    fireEvent.click(complete);
    expect(reported(updateTask)).toEqual([['t1', 's4']]);
  });

  it('marks "complete" only while the task is in the done column', async () => {
    setup({ project: space, stateProject: STATES[1] }, 'taskview');
    await waitFor(() => expect(screen.getByText('doing')).toBeTruthy());
    expect(screen.getByRole('button', { name: 'Complete' }).getAttribute('aria-pressed')).toBe(
      'false',
    );
  });
});
