import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import '../../../../../utils/startup/i18n';
import type { Task } from '../../../../../js/types';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';
import { TasksBulkActions } from '.';

const STATES = [
  { __typename: 'StateProject', id: 's2', value: 'Doing', position: 2, icon: 113 },
  { __typename: 'StateProject', id: 's1', value: 'To do', position: 1, icon: 100 },
];

const task = (id: string): Task => ({ id, name: `Task ${id}`, project: { id: 'p1' } });

function show() {
  const { link, sent } = scriptedLink({
    GetStatesProject: () => STATES,
    GetTags: () => [],
    EdiTask: (v) => ({ __typename: 'Task', ...v }),
  });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(<TasksBulkActions projectId="p1" />, {
    client,
    path: '/p1/tasks',
    routes: ['/:project/:category'],
  });
  return { edits: () => sent.filter((s) => s.operation === 'EdiTask').map((s) => s.variables) };
}

function select(...ids: string[]) {
  act(() =>
    useTaskBoardStore.setState({
      selectedTaskById: Object.fromEntries(ids.map((id) => [id, task(id)])),
    }),
  );
}

afterEach(() => {
  cleanup();
  useTaskBoardStore.setState({ selectedTaskById: {} });
});

describe('TasksBulkActions', () => {
  it('draws nothing without a selection, and the count and actions with one', async () => {
    show();
    expect(screen.queryByRole('toolbar')).toBeNull();
    select('a', 'b');
    expect(screen.getByTestId('bulk-count').textContent).toBe('2');
    // The state menu waits for the space's states.
    await screen.findByRole('button', { name: 'State' });
    const names = screen
      .getAllByRole('button')
      .map((b) => b.textContent || b.getAttribute('aria-label'));
    expect(names).toEqual(['State', 'Tags', 'List', 'Priority', 'Due date', 'Delete', 'Cancel']);
  });

  it('offers the states in their order', async () => {
    show();
    select('a');
    fireEvent.pointerDown(await screen.findByRole('button', { name: 'State' }), {
      button: 0,
      ctrlKey: false,
    });
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'To do',
      'Doing',
    ]);
  });

  it.each([
    [['a'], 'Are you sure you want to delete this Task?'],
    [['a', 'b', 'c'], 'Are you sure you want to delete these tasks?'],
  ])('asks before deleting %j with the right wording', (ids, start) => {
    show();
    select(...ids);
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    const dialog = document.getElementById('theme-dialog')!;
    expect(dialog.textContent).toContain(start);
  });

  it.each([
    ['a quick choice', 'Tomorrow', true],
    ['the clear button', 'Clear', false],
  ])('sends %s as the due date of every selected task', async (_name, button, dated) => {
    const view = show();
    select('a', 'b');
    fireEvent.pointerDown(screen.getByRole('button', { name: 'Due date' }), {
      button: 0,
      ctrlKey: false,
    });
    fireEvent.click(screen.getByRole('button', { name: new RegExp(`^${button}`) }));
    await waitFor(() => expect(view.edits()).toHaveLength(2));
    for (const edit of view.edits()) {
      if (dated) expect(Date.parse(String(edit.deadline)) - Date.now()).toBeGreaterThan(80_000_000);
      else expect(edit.deadline).toBeNull();
    }
    expect(view.edits().map((edit) => edit.id)).toEqual(['a', 'b']);
  });

  it('the cross clears the selection and the bar goes', () => {
    show();
    select('a', 'b');
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(useTaskBoardStore.getState().selectedTaskById).toEqual({});
    expect(screen.queryByRole('toolbar')).toBeNull();
  });
});
