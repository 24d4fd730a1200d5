import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../../utils/startup/i18n';
import type { Task, Template } from '../../../../../js/types';
import { renderWithProviders } from '../../../../../test/render';
import { type Script, scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../../stores/use-dashboard-store';
import Subtasks, { type SubtasksProps } from '.';

const templates = vi.hoisted(() => ({ list: [] as Template[] }));
vi.mock('../../../../../hooks/templates/use-templates', () => ({
  useTemplates: () => ({ templates: templates.list, loading: false }),
}));

const state = { __typename: 'StateProject', id: 's1', icon: 100, value: 'To do' };
const row = (id: string, parent: string | null, userPosition = 0) => ({
  __typename: 'Task',
  id,
  name: `Task ${id}`,
  userPosition,
  createdAt: `2026-12-0${id.length}T10:00:00.000Z`,
  project: { __typename: 'Project', id: 'p1' },
  stateProject: state,
  parentTask: parent ? { __typename: 'Task', id: parent, name: `Task ${parent}` } : null,
  users: [],
  tags: [],
  files: [],
  followers: [],
  deadline: null,
  isTemplate: false,
  deletedAt: null,
});

// r ← a, b, c (c first by position); a ← aa.
const TREE = [row('r', null), row('a', 'r', 200), row('b', 'r', 300), row('c', 'r', 100)];
TREE.push(row('aa', 'a'));

function setup(props: Partial<SubtasksProps> = {}, extra: Script = {}, delays = {}) {
  const byId = new Map(TREE.map((task) => [task.id, task]));
  const script: Script = {
    GetTask: ({ id }) => byId.get(String(id)) ?? new Error('Wrong Task'),
    GetTasksNew: ({ parentTask, skip }) =>
      Number(skip) > 0 ? [] : TREE.filter((task) => task.parentTask?.id === parentTask),
    SetTask: (variables) => ({ ...row(String(variables.id), 'r'), name: variables.name }),
    ...extra,
  };
  const { link, sent } = scriptedLink(script, { delays });
  const client = new ApolloClient({ link, cache: createCache() });
  const view = renderWithProviders(
    <>
      <Subtasks task={{ id: 'b' }} isNew={false} isSubtasksOpen {...props} />
      <textarea aria-label="Chat composer" />
      <input aria-label="Task name" />
      <div aria-label="Description" contentEditable tabIndex={0} />
    </>,
    { client },
  );
  const creates = () => sent.filter((s) => s.operation === 'SetTask');
  return { ...view, sent, creates };
}

const names = () =>
  screen.getAllByTestId('subtask-row').map((el) => el.textContent?.replace('Task ', ''));

async function openField() {
  fireEvent.click(await screen.findByTestId('add-subtask'));
  const field = screen.getByPlaceholderText<HTMLInputElement>('Type a title...');
  expect(document.activeElement).toBe(field);
  return field;
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
  useDashboardStore.setState({ modal: undefined });
  templates.list = [];
});
afterEach(cleanup);

describe('Subtasks', () => {
  it.each<[string, Partial<SubtasksProps>]>([
    ['a new task', { isNew: true }],
    ['a draft without id', { task: {} }],
    ['a closed panel', { isSubtasksOpen: false }],
  ])('shows and reads nothing for %s', async (_case, props) => {
    const { sent } = setup(props);
    await act(() => new Promise((r) => setTimeout(r, 20)));
    expect(screen.queryByTestId('subtasks-panel')).toBeNull();
    expect(screen.queryByText('Subtasks')).toBeNull();
    expect(sent).toEqual([]);
  });

  it('shows the parent of the open subtask with all its siblings, the open one highlighted', async () => {
    setup();
    await waitFor(() => expect(names()).toEqual(['r', 'c', 'a', 'b']));
    const current = screen
      .getAllByTestId('subtask-row')
      .filter((el) => el.getAttribute('aria-current') === 'true');
    expect(current.map((el) => el.dataset.taskId)).toEqual(['b']);
    expect(screen.getByText('Subtasks')).toBeTruthy();

    fireEvent.click(within(current[0]!).getByText('Task b'));
    fireEvent.click(screen.getByText('Task c'));
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 'c' } });
  });

  it('shows the top of a deeper tree and its direct children only, not the open task', async () => {
    setup({ task: { id: 'aa' } });
    await waitFor(() => expect(names()).toEqual(['r', 'c', 'a', 'b']));
    expect(screen.queryByText('Task aa')).toBeNull();
    expect(screen.getAllByTestId('subtask-row').some((el) => el.getAttribute('aria-current'))).toBe(
      false,
    );
  });

  it("reads a template's family from the templates, and nothing of the space's tasks", async () => {
    const top = { ...row('tr', null), isTemplate: true } as unknown as Task;
    top.subtasks = [row('tb', 'tr', 300), row('ta', 'tr', 100)] as unknown as Task[];
    templates.list = [{ id: 'tpl', tasks: [top] }];
    const { sent } = setup({ task: { id: 'tb' }, isTemplate: true });
    await waitFor(() => expect(names()).toEqual(['tr', 'ta', 'tb']));
    const current = screen
      .getAllByTestId('subtask-row')
      .filter((el) => el.getAttribute('aria-current') === 'true');
    expect(current.map((el) => el.dataset.taskId)).toEqual(['tb']);
    expect(sent.map((s) => s.operation)).toEqual([]);
    fireEvent.click(screen.getByText('Task ta'));
    expect(useDashboardStore.getState().modal).toEqual({
      type: 'task',
      file: { id: 'ta', isTemplate: true },
    });
  });

  it.each<[string, number, () => Element | null]>([
    ['the add field', 1, () => screen.getByPlaceholderText('Type a title...')],
    ['the page itself', 1, () => document.body],
    ['the chat composer', 0, () => screen.getByLabelText('Chat composer')],
    ["the task's name", 0, () => screen.getByLabelText('Task name')],
    ['an editable text', 0, () => screen.getByLabelText('Description')],
  ])('Enter with the focus in %s creates %i subtask(s)', async (_case, count, target) => {
    const { creates } = setup();
    const field = await openField();
    fireEvent.change(field, { target: { value: 'Write the notes' } });
    const focused = target()!;
    if (focused === document.body) field.blur();
    else (focused as HTMLElement).focus();
    expect(document.activeElement).toBe(focused);
    fireEvent.keyDown(focused, { key: 'Enter' });
    await act(() => new Promise((r) => setTimeout(r, 20)));
    expect(creates()).toHaveLength(count);
    if (count) {
      expect(creates()[0]!.variables).toMatchObject({
        name: 'Write the notes',
        parentTask: 'r',
        project: 'p1',
        stateProject: 's1',
        users: ['u1'],
      });
    }
  });

  it('creates nothing for an empty name', async () => {
    const { creates } = setup();
    const field = await openField();
    fireEvent.change(field, { target: { value: '   ' } });
    fireEvent.keyDown(field, { key: 'Enter' });
    fireEvent.click(screen.getByRole('button', { name: 'Add' }));
    await act(() => new Promise((r) => setTimeout(r, 20)));
    expect(creates()).toEqual([]);
    expect(screen.getByPlaceholderText('Type a title...')).toBeTruthy();
  });

  it('clears and closes the field only once the service took the subtask', async () => {
    const { creates } = setup({}, {}, { SetTask: 600 });
    const field = await openField();
    fireEvent.change(field, { target: { value: 'Ship it' } });
    fireEvent.keyDown(field, { key: 'Enter' });
    await waitFor(() => expect(creates()).toHaveLength(1));
    // Sent, not yet answered: the name stays where it was typed.
    expect(screen.getByPlaceholderText<HTMLInputElement>('Type a title...').value).toBe('Ship it');
    await waitFor(() => expect(screen.queryByPlaceholderText('Type a title...')).toBeNull(), {
      timeout: 3000,
    });
    expect(screen.getByTestId('add-subtask').textContent).toBe('Add subtask');
    await waitFor(() => expect(screen.getByText('Ship it')).toBeTruthy());
  });

  it('keeps the name and shows the error when the service refuses', async () => {
    setup({}, { SetTask: () => new Error('Wrong State') });
    const field = await openField();
    fireEvent.change(field, { target: { value: 'Refused one' } });
    fireEvent.keyDown(field, { key: 'Enter' });
    expect((await screen.findByRole('alert')).textContent).toBe('Wrong State');
    expect(screen.getByPlaceholderText<HTMLInputElement>('Type a title...').value).toBe(
      'Refused one',
    );
  });

  it('opens the field empty again, and a press outside closes it', async () => {
    setup();
    let field = await openField();
    fireEvent.change(field, { target: { value: 'draft' } });
    fireEvent.mouseDown(field);
    expect(screen.getByPlaceholderText('Type a title...')).toBeTruthy();
    fireEvent.mouseDown(screen.getByLabelText('Chat composer'));
    expect(screen.queryByPlaceholderText('Type a title...')).toBeNull();
    field = await openField();
    expect(field.value).toBe('');
  });
});
