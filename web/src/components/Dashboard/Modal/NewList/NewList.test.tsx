import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import { renderWithProviders } from '../../../../test/render';
import { type Script, scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import NewList from '.';

const STATES = [
  { __typename: 'StateProject', id: 's1', value: 'Todo', icon: 1, position: 1 },
  { __typename: 'StateProject', id: 's2', value: 'Backlog', icon: 100, position: 2 },
];

/** The created task as the service answers it: references as entries. */
const taskAnswer = (v: Record<string, unknown>) => ({
  ...v,
  __typename: 'Task',
  project: { __typename: 'Project', id: v.project },
  sprint: { __typename: 'Tag', id: v.sprint },
  stateProject: STATES.find((state) => state.id === v.stateProject),
});

function open(script: Script) {
  const callback = vi.fn();
  useDashboardStore.setState({ modal: { type: 'newList', file: { projectId: 'p1', callback } } });
  let lists = 0;
  const { link, sent } = scriptedLink({
    GetStatesProject: () => STATES,
    SetTag: (v) => ({ __typename: 'Tag', id: `list${++lists}`, ...v }),
    SetTask: taskAnswer,
    ...script,
  });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(<NewList />, { client });
  const of = (operation: string) => sent.filter((s) => s.operation === operation);
  return { callback, of };
}

async function fill(name: string, rows: string[]) {
  fireEvent.change(await screen.findByPlaceholderText('Type a name'), { target: { value: name } });
  for (const [index, row] of rows.entries()) {
    fireEvent.click(screen.getByRole('button', { name: 'Add task' }));
    fireEvent.change(screen.getByRole('textbox', { name: `Task ${index + 1}` }), {
      target: { value: row },
    });
  }
}

const create = () => fireEvent.click(screen.getByRole('button', { name: 'Create' }));
const dialogOpen = () => useDashboardStore.getState().modal?.type === 'newList';

beforeEach(() => useDashboardStore.setState({ modal: undefined }));
afterEach(cleanup);

describe('the list dialog', () => {
  it('says so while it has no rows, and creates a list with no rows alone', async () => {
    const { callback, of } = open({});
    expect(await screen.findByText('No tasks added yet')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Create' }).hasAttribute('disabled')).toBe(true);
    await fill('  Sprint 9 ', []);
    create();
    await waitFor(() => expect(callback).toHaveBeenCalledWith('list1'));
    expect(of('SetTag').map((s) => s.variables)).toEqual([
      { name: 'Sprint 9', project: 'p1', isSprint: true, color: '#d5e1e4' },
    ]);
    expect(of('SetTask')).toEqual([]);
    expect(dialogOpen()).toBe(false);
  });

  it('after a failed task, retries only that task with its id, in the same list', async () => {
    let refuse = true;
    const { callback, of } = open({
      SetTask: (v) => {
        if (v.name === 'Second' && refuse) {
          refuse = false;
          return new Error('Service unavailable');
        }
        return taskAnswer(v);
      },
    });
    await fill('Launch', ['First', '   ', 'Second', 'Third']);
    create();
    await waitFor(() => expect(of('SetTask')).toHaveLength(3));
    await waitFor(() =>
      expect(screen.getByRole('button', { name: 'Create' }).hasAttribute('disabled')).toBe(false),
    );
    expect(dialogOpen()).toBe(true);
    expect(callback).not.toHaveBeenCalled();

    const first = of('SetTask').map((s) => s.variables);
    expect(first.map((v) => [v.name, v.sprint, v.stateProject])).toEqual([
      ['First', 'list1', 's2'],
      ['Second', 'list1', 's2'],
      ['Third', 'list1', 's2'],
    ]);
    // Distinct positions, rising in the rows' order, the same for every grouping.
    const positions = first.map((v) => v.positionSection as number);
    expect(positions).toEqual([...positions].sort((a, b) => a - b));
    expect(new Set(positions).size).toBe(3);
    expect(first.every((v) => v.positionAsignee === v.positionSection)).toBe(true);

    create();
    await waitFor(() => expect(callback).toHaveBeenCalledWith('list1'));
    expect(of('SetTag')).toHaveLength(1);
    const retried = of('SetTask')
      .slice(3)
      .map((s) => s.variables);
    expect(retried).toEqual([first[1]]);
    expect(dialogOpen()).toBe(false);
  });

  it('stays open with its rows when the list is refused, and sends no task', async () => {
    const { callback, of } = open({ SetTag: () => new Error('Wrong Project') });
    await fill('Launch', ['First']);
    create();
    await waitFor(() => expect(of('SetTag')).toHaveLength(1));
    await waitFor(() =>
      expect(screen.getByRole('button', { name: 'Create' }).hasAttribute('disabled')).toBe(false),
    );
    expect(of('SetTask')).toEqual([]);
    expect(callback).not.toHaveBeenCalled();
    expect(dialogOpen()).toBe(true);
    expect(screen.getByRole<HTMLInputElement>('textbox', { name: 'Task 1' }).value).toBe('First');
  });

  it('creates on Enter in the name field, once however often it is pressed', async () => {
    const { callback, of } = open({});
    await fill('Launch', []);
    const field = screen.getByPlaceholderText('Type a name');
    fireEvent.keyDown(field, { key: 'Enter' });
    fireEvent.keyDown(field, { key: 'Enter' });
    await waitFor(() => expect(callback).toHaveBeenCalledTimes(1));
    expect(of('SetTag')).toHaveLength(1);
  });
});
