import { ApolloClient } from '@apollo/client';
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../../utils/startup/i18n';
import type { Task } from '../../../../../js/types';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';
import { QuickTask } from '.';

const COLUMN = { id: 's2', value: 'doing', icon: 113 };

afterEach(() => {
  useTaskBoardStore.setState({ columnTasks: {}, sectionStates: [] });
});

function Host({ onSection }: { onSection: (open: boolean) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <QuickTask
        filters={{ group: 'section' }}
        state={COLUMN}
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

function setup({ refuse = false, delay = 0 } = {}) {
  const scripted = scriptedLink(
    {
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
  renderWithProviders(<Host onSection={onSection} />, {
    client,
    path: '/p1/tasks/list-4',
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
