import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import '../../../../utils/startup/i18n';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import type { Script } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import Project from '.';

const user = (id: string, firstname: string) => ({
  __typename: 'User',
  id,
  firstname,
  lastname: 'Test',
  isAuth: true,
});
const ME = user('u-me', 'Mia');
const BO = user('u-bo', 'Bo');
const SPACE = projectRow('p1', {
  name: 'Launch',
  users: [
    { __typename: 'User', id: 'u-me', isAuth: true },
    { __typename: 'User', id: 'u-bo', isAuth: true },
  ],
});

const PERSONAL = projectRow('p2', {
  name: 'Mine',
  isPersonal: true,
  users: [{ __typename: 'User', id: 'u-me', isAuth: true }],
});

function script(): Script {
  return {
    GetProjects: () => [SPACE, PERSONAL],
    GetUsers: () => [ME, BO],
    GetUser: () => ME,
    EdiProject: (v) => ({ ...SPACE, name: v.name }),
    SetProject: (v) => projectRow('p-new', { name: v.name, users: [] }),
  };
}

function open(delays: Record<string, number> = {}, file?: { id: string; name: string }) {
  const { link, sent } = scriptedLink(script(), { delays });
  const client = new ApolloClient({ link, cache: createCache() });
  if (file) useDashboardStore.getState().setModal('project', file);
  else useDashboardStore.getState().setModal('project');
  renderWithProviders(<Project />, { client, path: '/p0' });
  return sent;
}

const saveButton = () => screen.getByRole('button', { name: /Save changes|Create space/ });

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u-me' }))}; Path=/`;
  useDashboardStore.setState({ modal: undefined });
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; Max-Age=0; Path=/';
});

describe('the space dialog', () => {
  it('keeps saving off until the members are known, then sends all of them', async () => {
    const sent = open({ GetProjects: 300 }, { id: 'p1', name: 'Launch' });
    expect(screen.getByRole('dialog', { name: 'Space settings' })).toBeTruthy();
    expect(saveButton()).toHaveProperty('disabled', true);
    // Enter in the name field must not get round the disabled button either.
    fireEvent.keyDown(screen.getByRole('textbox', { name: 'Space name' }), { key: 'Enter' });
    await act(() => new Promise((r) => setTimeout(r, 50)));
    expect(sent.some((s) => s.operation === 'EdiProject')).toBe(false);

    await waitFor(() => expect(saveButton()).toHaveProperty('disabled', false));
    expect(screen.getByText('Bo Test')).toBeTruthy();
    fireEvent.change(screen.getByRole('textbox', { name: 'Space name' }), {
      target: { value: 'Launch v2' },
    });
    fireEvent.click(saveButton());
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeUndefined());
    const edit = sent.find((s) => s.operation === 'EdiProject')!;
    expect(edit.variables).toMatchObject({ id: 'p1', name: 'Launch v2', users: ['u-me', 'u-bo'] });
    await waitFor(() => expect(screen.getByTestId('location').textContent).toBe('/p1'));
  });

  it('offers leaving for a shared space but not for the personal one', async () => {
    open({}, { id: 'p1', name: 'Launch' });
    expect(await screen.findByRole('button', { name: 'Leave space' })).toBeTruthy();
    cleanup();
    open({}, { id: 'p2', name: 'Mine' });
    await waitFor(() => expect(saveButton()).toHaveProperty('disabled', false));
    expect(screen.queryByRole('button', { name: 'Leave space' })).toBeNull();
  });

  it('shows the name error on a blank name, sends nothing, and typing clears it', async () => {
    const sent = open();
    await waitFor(() => expect(saveButton()).toHaveProperty('disabled', false));
    fireEvent.click(saveButton());
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'Enter a space name');
    expect(sent.some((s) => s.operation === 'SetProject')).toBe(false);
    fireEvent.change(screen.getByRole('textbox', { name: 'Space name' }), {
      target: { value: 'N' },
    });
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('creates a space with me and the chosen member and moves to it', async () => {
    const sent = open();
    await waitFor(() => expect(screen.getByText('Mia Test')).toBeTruthy());
    fireEvent.change(screen.getByRole('textbox', { name: 'Space name' }), {
      target: { value: '  Ops ' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Remove Mia Test' }));
    expect(screen.queryByText('Mia Test')).toBeNull();
    fireEvent.keyDown(screen.getByRole('textbox', { name: 'Space name' }), { key: 'Enter' });
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeUndefined());
    const create = sent.find((s) => s.operation === 'SetProject')!;
    expect(create.variables).toMatchObject({ name: 'Ops', users: [] });
    expect(create.variables.color).toMatch(/^#[0-9A-F]{6}$/);
    await waitFor(() => expect(screen.getByTestId('location').textContent).toBe('/p-new'));
  });
});
