import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import '../../../../utils/startup/i18n';
import type { StateType } from '../../../../js/types';
import { projectRow, taskRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { type Script, scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import type { TaskModalPayload } from '../../../stores/use-dashboard-store';
import TaskModal from '.';

const STATES: StateType[] = [
  { __typename: 'StateProject', id: 's1', value: 'To do', position: 1, icon: 100 },
  { __typename: 'StateProject', id: 's2', value: 'Backlog', position: 2, icon: 113 },
];
const SPACE = projectRow('p1', { name: 'Launch' });
const SAVED = taskRow('t1', {
  name: 'Draw the screens',
  cover: 'https://example.test/cover.png',
  preview: '<b>not markup</b>',
  trackingTimes: [],
});

interface Open {
  payload: TaskModalPayload;
  script?: Script;
  delays?: Record<string, number>;
  path?: string;
}

function open({ payload, script = {}, delays = {}, path = '/p1/tasks' }: Open) {
  let stored: Record<string, unknown> = { ...SAVED };
  const { link, sent } = scriptedLink(
    {
      GetProjects: () => [SPACE],
      GetStatesProject: () => STATES,
      GetTask: () => stored,
      // The service keeps the plain fields it is sent; references stay as they were.
      EdiTask: (v) => {
        for (const key of ['name', 'priority', 'cover']) if (key in v) stored[key] = v[key];
        stored = { ...stored };
        return stored;
      },
      ...script,
    },
    { delays },
  );
  const client = new ApolloClient({ link, cache: createCache() });
  act(() => useDashboardStore.getState().setModal('task', payload));
  renderWithProviders(<TaskModal />, {
    client,
    path,
    routes: ['/:project/:category?/:id?'],
  });
  const edits = () => sent.filter((s) => s.operation === 'EdiTask').map((s) => s.variables);
  return { client, sent, edits };
}

const modalType = () => useDashboardStore.getState().modal?.type;
const nameField = () => screen.getByTestId<HTMLTextAreaElement>('task-name');
const close = () => fireEvent.click(screen.getByRole('button', { name: 'Close' }));

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  act(() => useDashboardStore.getState().setModal());
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

describe('TaskModal, a new task', () => {
  it('closes an untouched draft at once', async () => {
    open({ payload: {} });
    await screen.findByTestId('task-name');
    close();
    expect(modalType()).toBeUndefined();
    expect(screen.queryByText(/discard changes/)).toBeNull();
  });

  it('asks before discarding a typed name; Cancel keeps the draft, Discard closes', async () => {
    open({ payload: {} });
    fireEvent.change(await screen.findByTestId('task-name'), { target: { value: 'Plan Q1' } });
    close();
    expect(
      await screen.findByText('Are you sure you want to discard changes in Plan Q1?'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(screen.queryByText(/discard changes/)).toBeNull());
    expect(modalType()).toBe('task');
    expect(nameField().value).toBe('Plan Q1');
    close();
    fireEvent.click(await screen.findByRole('button', { name: 'Discard' }));
    expect(modalType()).toBeUndefined();
  });

  it('asks on Escape too once the draft has changes', async () => {
    open({ payload: {} });
    const name = await screen.findByTestId('task-name');
    fireEvent.keyDown(name, { key: 'Escape' });
    expect(modalType()).toBeUndefined();

    act(() => useDashboardStore.getState().setModal('task', {}));
    fireEvent.change(await screen.findByTestId('task-name'), { target: { value: 'Plan' } });
    fireEvent.keyDown(screen.getByTestId('task-name'), { key: 'Escape' });
    expect(
      await screen.findByText('Are you sure you want to discard changes in Plan?'),
    ).toBeTruthy();
    expect(modalType()).toBe('task');
  });

  it('stays open with the draft and the error when the service refuses the create', async () => {
    open({ payload: {}, script: { SetTask: () => new Error('Wrong State') } });
    fireEvent.change(await screen.findByTestId('task-name'), { target: { value: 'Plan Q1' } });
    fireEvent.click(screen.getByRole('button', { name: 'New Task' }));
    expect((await screen.findByRole('alert')).textContent).toContain('Wrong State');
    expect(modalType()).toBe('task');
    expect(nameField().value).toBe('Plan Q1');
  });

  it('closes only once the service took the task, and sends it once for a double click', async () => {
    const { sent } = open({
      payload: {},
      path: '/p1/tasks/list7',
      script: { SetTask: (v) => taskRow(String(v.id), { name: v.name }) },
      delays: { SetTask: 40 },
    });
    fireEvent.change(await screen.findByTestId('task-name'), { target: { value: 'Plan Q1' } });
    await waitFor(() => expect(screen.getByText('Backlog')).toBeTruthy());
    const create = screen.getByRole('button', { name: 'New Task' });
    fireEvent.click(create);
    fireEvent.click(create);
    expect(modalType()).toBe('task');
    expect(create).toHaveProperty('disabled', true);
    await waitFor(() => expect(modalType()).toBeUndefined());
    const creates = sent.filter((s) => s.operation === 'SetTask');
    expect(creates).toHaveLength(1);
    expect(creates[0]!.variables).toMatchObject({
      name: 'Plan Q1',
      project: 'p1',
      sprint: 'list7',
      // No state is named backlog in any case but "Backlog": it is the default.
      stateProject: 's2',
      users: ['u1'],
    });
  });
});

describe('TaskModal, a template task', () => {
  it('saves to the template with its badge, no time tracking, and reports the task', async () => {
    const created: unknown[] = [];
    const { sent } = open({
      payload: { isTemplate: true, onCreated: (task) => created.push(task) },
      script: { SetTask: (v) => taskRow(String(v.id), { name: v.name, isTemplate: true }) },
    });
    expect(await screen.findByText('Template')).toBeTruthy();
    expect(screen.queryByText('Track Time')).toBeNull();
    fireEvent.change(screen.getByTestId('task-name'), { target: { value: 'Weekly review' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save to template' }));
    await waitFor(() => expect(modalType()).toBeUndefined());
    const create = sent.find((s) => s.operation === 'SetTask')!;
    expect(create.variables).toMatchObject({ name: 'Weekly review', isTemplate: true });
    expect(created).toEqual([{ id: create.variables.id, name: 'Weekly review' }]);
  });
});

describe('TaskModal, a saved task', () => {
  it('keeps a focused name from a remote rename, and shows the rename once the field is left', async () => {
    const { client } = open({ payload: { id: 't1' } });
    await waitFor(() => expect(nameField().value).toBe('Draw the screens'));
    const rename = (name: string) =>
      act(() => {
        client.cache.modify({ id: 'Task:t1', fields: { name: () => name } });
      });

    fireEvent.focus(nameField());
    fireEvent.change(nameField(), { target: { value: 'Draw the screens again' } });
    rename('Remote one');
    expect(nameField().value).toBe('Draw the screens again');

    // Left without a change of its own, the field takes the rename it held back.
    fireEvent.change(nameField(), { target: { value: 'Draw the screens' } });
    fireEvent.focus(nameField());
    fireEvent.blur(nameField());
    await waitFor(() => expect(nameField().value).toBe('Remote one'));

    rename('Remote two');
    await waitFor(() => expect(nameField().value).toBe('Remote two'));
  });

  it('saves a typed name when the field is left', async () => {
    const { edits } = open({ payload: { id: 't1' } });
    await waitFor(() => expect(nameField().value).toBe('Draw the screens'));
    fireEvent.focus(nameField());
    fireEvent.change(nameField(), { target: { value: 'Draw them' } });
    fireEvent.blur(nameField());
    await waitFor(() => expect(edits()).toEqual([{ id: 't1', name: 'Draw them' }]));
    expect(nameField().value).toBe('Draw them');
  });

  it('saves a name still being typed when the dialog closes', async () => {
    const { edits } = open({ payload: { id: 't1' } });
    await waitFor(() => expect(nameField().value).toBe('Draw the screens'));
    fireEvent.focus(nameField());
    fireEvent.change(nameField(), { target: { value: 'Draw fast' } });
    close();
    expect(modalType()).toBeUndefined();
    cleanup();
    await waitFor(() => expect(edits()).toEqual([{ id: 't1', name: 'Draw fast' }]));
  });

  it('removes the cover by sending null, never an empty text', async () => {
    const { edits } = open({ payload: { id: 't1' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Remove Photo' }));
    await waitFor(() => expect(edits()).toHaveLength(1));
    expect(edits()[0]).toEqual({ id: 't1', cover: null });
    await waitFor(() => expect(screen.queryByRole('button', { name: 'Remove Photo' })).toBeNull());
  });

  it('shows the description as plain text', async () => {
    open({ payload: { id: 't1' } });
    const description = await screen.findByTestId('task-description');
    await waitFor(() => expect(description.textContent).toBe('<b>not markup</b>'));
    expect(description.querySelector('b')).toBeNull();
  });

  it('shows the header and a notice, no fields, for a task that cannot be read', async () => {
    open({ payload: { id: 'gone' }, script: { GetTask: () => new Error('Task not found') } });
    expect((await screen.findByRole('alert')).textContent).toContain('Task not found');
    expect(screen.queryByTestId('task-name')).toBeNull();
    expect(screen.getByRole('button', { name: 'Close' })).toBeTruthy();
  });

  it('names the dialog by the task and marks its body with the task id', async () => {
    open({ payload: { id: 't1' } });
    expect(await screen.findByRole('dialog', { name: 'Draw the screens' })).toBeTruthy();
    expect(document.querySelector('[data-item-view="t1"]')).not.toBeNull();
  });
});
