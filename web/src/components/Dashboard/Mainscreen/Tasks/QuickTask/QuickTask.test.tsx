import { ApolloClient } from '@apollo/client';
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../../utils/startup/i18n';
import type { Task } from '../../../../../js/types';
import type { Grouping } from '../../../../../utils/helpers/board-vocabulary';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';
import { QuickTask } from '.';

const COLUMN = { id: 's2', value: 'doing', icon: 113 };

afterEach(() => {
  useTaskBoardStore.setState({ columnTasks: {}, sectionStates: [] });
});

function Host({
  onSection,
  group,
  column,
}: {
  onSection: (open: boolean) => void;
  group: Grouping;
  column: typeof COLUMN;
}) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <QuickTask
        filters={{ group }}
        state={column}
        section={open}
        setSection={(next) => {
          onSection(next);
          setOpen(next);
        }}
      />
      <p>elsewhere</p>
    </>
  );
}

// Out of column order on purpose: the first state is the one of the lowest position.
const SPACE_STATES = [
  { __typename: 'StateProject', id: 's9', value: 'later', position: 3 },
  { __typename: 'StateProject', id: 's1', value: 'todo', position: 1 },
];

interface SetupOptions {
  refuse?: boolean;
  delay?: number;
  group?: Grouping;
  column?: typeof COLUMN;
  path?: string;
}

function setup({
  refuse = false,
  delay = 0,
  group = 'section',
  column = COLUMN,
  path = '/p1/tasks/list-4',
}: SetupOptions = {}) {
  const scripted = scriptedLink(
    {
      GetStatesProject: (variables) => (variables.project === 'p1' ? SPACE_STATES : []),
      SetTask: (variables) =>
        refuse ? new Error('refused') : { __typename: 'Task', ...variables, idCode: '7' },
    },
    { delays: { SetTask: delay } },
  );
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  useTaskBoardStore.setState({
    columnTasks: {
      s2: [
        { id: 'a', positionSection: 5 },
        { id: 'b', positionSection: 3 },
      ] as Task[],
    },
  });
  const onSection = vi.fn();
  renderWithProviders(<Host onSection={onSection} group={group} column={column} />, {
    client,
    path,
    routes: ['/:project/:category?/:id?'],
  });
  fireEvent.click(screen.getByRole('button', { name: 'Quick Task' }));
  const field = screen.getByRole<HTMLInputElement>('textbox', { name: 'Task name...' });
  const creates = () => scripted.sent.filter((s) => s.operation === 'SetTask');
  return { field, creates, onSection };
}

const type = (field: HTMLInputElement, text: string) =>
  fireEvent.change(field, { target: { value: text } });
const enter = (field: HTMLInputElement) => fireEvent.keyDown(field, { key: 'Enter' });

describe('QuickTask', () => {
  it('opens on an empty, focused field, again after a close', () => {
    const { field } = setup();
    expect(field.value).toBe('');
    expect(document.activeElement).toBe(field);
    type(field, 'Half a name');
    fireEvent.keyDown(field, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Quick Task' }));
    const again = screen.getByRole<HTMLInputElement>('textbox', { name: 'Task name...' });
    expect(again.value).toBe('');
    expect(document.activeElement).toBe(again);
  });

  it('creates one task on a double Enter, on top of the column, and is ready for the next', async () => {
    const { field, creates } = setup({ delay: 20 });
    type(field, 'Buy paint');
    enter(field);
    enter(field);
    await waitFor(() => expect(creates()).toHaveLength(1));
    expect(creates()[0]!.variables).toMatchObject({
      name: 'Buy paint',
      stateProject: 's2',
      positionSection: 2,
      project: 'p1',
      sprint: 'list-4',
    });
    expect(field.value).toBe('');
    expect(document.activeElement).toBe(field);
    // The second Enter fell in the send under way: it is no empty name to complain about.
    expect(screen.queryByText('cannot be empty')).toBeNull();
    await act(() => new Promise((resolve) => setTimeout(resolve, 40)));
    type(field, 'Buy brushes');
    enter(field);
    await waitFor(() => expect(creates()).toHaveLength(2));
    expect(creates()[1]!.variables.name).toBe('Buy brushes');
    expect(creates()[0]!.variables.id).not.toBe(creates()[1]!.variables.id);
  });

  it('sends a name typed while the one before is still on its way, after it', async () => {
    const { field, creates } = setup({ delay: 20 });
    type(field, 'Buy paint');
    enter(field);
    type(field, 'Buy brushes');
    enter(field);
    expect(field.value).toBe('');
    await waitFor(() => expect(creates()).toHaveLength(2));
    expect(creates().map((create) => create.variables.name)).toEqual(['Buy paint', 'Buy brushes']);
    await act(() => new Promise((resolve) => setTimeout(resolve, 40)));
    expect(creates()).toHaveLength(2);
  });

  it('sends once when Add and Enter come in the same moment', async () => {
    const { field, creates } = setup({ delay: 20 });
    type(field, 'Buy paint');
    act(() => {
      screen.getByRole('button', { name: 'Add' }).click();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    });
    await waitFor(() => expect(creates()).toHaveLength(1));
    await act(() => new Promise((resolve) => setTimeout(resolve, 40)));
    expect(creates()).toHaveLength(1);
  });

  it('gives a task added to a due-date column its space’s first state and the column’s day', async () => {
    const { field, creates } = setup({
      group: 'duedate',
      column: { id: '2', value: 'next7days', icon: 2 },
      path: '/p1/tasks',
    });
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    type(field, 'Plan the week');
    enter(field);
    await waitFor(() => expect(creates()).toHaveLength(1));
    const now = new Date();
    expect(creates()[0]!.variables).toMatchObject({
      stateProject: 's1',
      deadline: new Date(now.getFullYear(), now.getMonth(), now.getDate() + 7).toISOString(),
    });
    expect(creates()[0]!.variables).not.toHaveProperty('sprint');
  });

  it('creates nothing from a name of blanks, and says why', async () => {
    const { field, creates } = setup();
    type(field, '   ');
    enter(field);
    expect(await screen.findByText('cannot be empty')).toBeTruthy();
    expect(creates()).toHaveLength(0);
  });

  it('gives the name back when the service refuses the task', async () => {
    const { field, creates } = setup({ refuse: true });
    type(field, 'Buy paint');
    fireEvent.click(screen.getByRole('button', { name: 'Add' }));
    await waitFor(() => expect(creates()).toHaveLength(1));
    await waitFor(() => expect(field.value).toBe('Buy paint'));
  });

  it.each([
    ['Escape', (field: HTMLInputElement) => fireEvent.keyDown(field, { key: 'Escape' })],
    ['a press outside', () => fireEvent.mouseDown(screen.getByText('elsewhere'))],
    ['Cancel', () => fireEvent.click(screen.getByRole('button', { name: 'Cancel' }))],
  ])('closes on %s', (_label, close) => {
    const { field, onSection, creates } = setup();
    fireEvent.mouseDown(field);
    expect(onSection).toHaveBeenLastCalledWith(true);
    close(field);
    expect(onSection).toHaveBeenLastCalledWith(false);
    expect(screen.getByRole('button', { name: 'Quick Task' })).toBeTruthy();
    expect(creates()).toHaveLength(0);
  });
});
