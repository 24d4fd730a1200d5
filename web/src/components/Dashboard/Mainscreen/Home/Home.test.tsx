import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { docRow, fileRow, projectRow, taskRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { type Script, scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import '../../../../utils/startup/i18n';
import Home from '.';

const soon = (hours: number) => new Date(Date.now() + hours * 3_600_000).toISOString();
const state = (id: string, icon: number, position = 1) => ({
  __typename: 'StateProject',
  id,
  icon,
  value: id,
  position,
});

const ME = { __typename: 'User', id: 'u1', firstname: 'ada', lastname: 'Lovelace' };
const BASE: Script = {
  GetUser: () => ME,
  GetUsers: () => [ME],
  GetProjects: () => [projectRow('personal', { isPersonal: true, users: [{ id: 'u1' }] })],
  GetRecentActivity: () => ({ docs: [], files: [] }),
  GetStatesProject: () => [state('later', 101, 2), state('first', 101, 1)],
};

function mount(script: Script, path = '/overview') {
  const scripted = scriptedLink({ ...BASE, ...script });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  renderWithProviders(<Home />, { client, path, routes: ['/:project/:category?/:id?'] });
  return scripted.sent;
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

describe('Home', () => {
  it('lists only the open tasks, earliest deadline first, and asks for my recent work', async () => {
    const sent = mount({
      GetTasksNew: ({ skip }) =>
        skip
          ? []
          : [
              taskRow('later', { name: 'Later task', deadline: soon(30), users: [ME] }),
              taskRow('done', {
                name: 'Finished task',
                deadline: soon(1),
                stateProject: state('closed', 134),
              }),
              taskRow('undated', { name: 'Undated task' }),
              taskRow('early', { name: 'Early task', deadline: soon(2) }),
            ],
    });
    const list = await screen.findByTestId('home-your-work');
    await waitFor(() => expect(within(list).getAllByTestId('home-task')).toHaveLength(3));
    expect(
      within(list)
        .getAllByTestId('home-task')
        .map((row) => row.textContent),
    ).toEqual([
      expect.stringContaining('Early task'),
      expect.stringContaining('Later task'),
      expect.stringContaining('Undated task'),
    ]);
    expect(within(list).queryByText('Finished task')).toBeNull();
    expect(sent.find((s) => s.operation === 'GetTasksNew')?.variables).toMatchObject({
      duedate: 'recently',
      assignees: ['u1'],
    });
    expect(screen.getByTestId('home-greeting').textContent).toMatch(/, Ada$/);
  });

  it('shows the empty states and no reports block when there is nothing', async () => {
    mount({});
    expect(await screen.findByText('No tasks assigned to you')).toBeTruthy();
    expect(await screen.findByText('No upcoming events')).toBeTruthy();
    expect(await screen.findByText('No recent activity yet')).toBeTruthy();
    expect(screen.queryByTestId('home-reports')).toBeNull();
    expect(screen.queryByText('Latest reports')).toBeNull();
  });

  it('shows the latest file and documents newest first, and opens a document at its path', async () => {
    // Dated before the screen mounts, which reads the clock once.
    const at = Date.now();
    const ago = (minutes: number) => new Date(at - minutes * 60_000).toISOString();
    const [edited, created, uploaded] = [ago(60), ago(300), ago(1)];
    mount({
      GetRecentActivity: () => ({
        docs: [
          docRow(
            'd1',
            { project: 'p1', folder: 'f1' },
            { title: 'Plan', createdAt: created, updatedAt: edited },
          ),
          docRow('d2', {}, { title: 'Undated', createdAt: null, updatedAt: null }),
        ],
        files: [fileRow('f9', {}, { name: 'poster.png', createdAt: uploaded })],
      }),
    });
    await waitFor(() => expect(screen.getAllByTestId('home-recent')).toHaveLength(3));
    expect(screen.getAllByTestId('home-recent').map((card) => card.textContent)).toEqual([
      'poster.pngFile1m ago',
      'PlanDoc1h ago',
      'UndatedDoc',
    ]);
    fireEvent.click(screen.getByText('Plan'));
    expect(screen.getByTestId('location').textContent).toBe('/p1/docs/f1/d/d1');
  });

  it('keeps the typed name and shows the refusal when the service does not create the task', async () => {
    const sent = mount({ SetTask: () => new Error('Wrong Project') });
    await screen.findByText('No tasks assigned to you');
    fireEvent.click(screen.getByRole('button', { name: 'New Task' }));
    const field = screen.getByPlaceholderText('Task name...');
    fireEvent.change(field, { target: { value: 'Plan the launch' } });
    await waitFor(() => expect(sent.some((s) => s.operation === 'GetStatesProject')).toBe(true));
    fireEvent.keyDown(field, { key: 'Enter' });
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'Wrong Project');
    expect((field as HTMLInputElement).value).toBe('Plan the launch');
    const create = sent.find((s) => s.operation === 'SetTask')?.variables;
    expect(create).toMatchObject({
      name: 'Plan the launch',
      project: 'personal',
      stateProject: 'first',
      users: ['u1'],
    });
    fireEvent.keyDown(field, { key: 'Escape' });
    expect(screen.queryByPlaceholderText('Task name...')).toBeNull();
  });
});
