import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import '../../../../../utils/startup/i18n';
import { teamRow } from '../../../../../test/fixtures';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import type { Script } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../../stores/use-dashboard-store';
import { Members } from '.';

const person = (id: string, firstname: string, extra: Record<string, unknown> = {}) => ({
  __typename: 'User',
  id,
  firstname,
  lastname: 'Test',
  email: `${id}@x.test`,
  isAuth: true,
  ...extra,
});
const ME = person('u-me', 'Mia');
const BO = person('u-bo', 'Bo');
const PENDING = person('u-pend', '', { lastname: '', email: 'waiting@x.test', isAuth: false });
const TEAM = teamRow('t1', ['u-me', 'u-bo']);

function open(extra: Script = {}, delays: Record<string, number> = {}) {
  const script: Script = {
    GetTeam: () => TEAM,
    GetUsers: () => [ME, BO, PENDING],
    GetUser: () => ME,
    RemoveUserTeam: () => teamRow('t1', ['u-me']),
    ...extra,
  };
  const { link, sent } = scriptedLink(script, { delays });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(<Members />, { client, path: '/overview/profile/members' });
  return sent;
}

const rowOf = (name: string) => screen.getByText(name).closest('li')!;
const removals = (sent: ReturnType<typeof open>) =>
  sent.filter((s) => s.operation === 'RemoveUserTeam');

async function chooseRemove(name: string) {
  const trigger = within(rowOf(name)).getByRole('button', { name: `More actions for ${name}` });
  fireEvent.pointerDown(trigger, { button: 0, pointerType: 'mouse' });
  fireEvent.click(await screen.findByRole('menuitem', { name: 'Remove' }));
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u-me' }))}; Path=/`;
  useDashboardStore.setState({ modal: undefined });
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; Max-Age=0; Path=/';
});

describe('the members page', () => {
  it('lists the team and its invited addresses but not the assistant', async () => {
    open();
    await screen.findByText('Bo Test');
    const names = screen.getAllByTestId('member-row').map((row) => row.textContent);
    expect(names).toEqual(['MMia Test', 'BBo Test', 'Wwaiting@x.test']);
    expect(screen.getByText('Members · 3')).toBeTruthy();
  });

  it('never sends a removal of my own row', async () => {
    const sent = open();
    await screen.findByText('Mia Test');
    await chooseRemove('Mia Test');
    expect(await screen.findByText('You cannot remove yourself.')).toBeTruthy();
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(removals(sent)).toEqual([]);
  });

  it('asks first, and says it is done only once the service has removed the member', async () => {
    const sent = open({}, { RemoveUserTeam: 200 });
    await screen.findByText('Bo Test');
    await chooseRemove('Bo Test');
    const confirm = await screen.findByRole('dialog', { name: 'Remove Bo Test' });
    expect(removals(sent)).toEqual([]);
    fireEvent.click(within(confirm).getByRole('button', { name: 'Remove' }));
    await waitFor(() => expect(removals(sent)).toHaveLength(1));
    expect(removals(sent)[0]!.variables).toEqual({ user: 'u-bo', team: 't1' });
    expect(screen.queryByText('updated!')).toBeNull();
    expect(await screen.findByText('updated!')).toBeTruthy();
    expect(screen.queryByText('Bo Test')).toBeNull();
  });

  it('shows no success for a refused removal and keeps the member listed', async () => {
    const sent = open({ RemoveUserTeam: () => new Error('Only the workspace owner can remove') });
    await screen.findByText('Bo Test');
    await chooseRemove('Bo Test');
    const confirm = await screen.findByRole('dialog', { name: 'Remove Bo Test' });
    fireEvent.click(within(confirm).getByRole('button', { name: 'Remove' }));
    await waitFor(() => expect(removals(sent)).toHaveLength(1));
    await new Promise((r) => setTimeout(r, 50));
    expect(screen.queryByText('updated!')).toBeNull();
    expect(screen.getByText('Bo Test')).toBeTruthy();
  });

  it('opens the invitation dialog for the team from its footer', async () => {
    open();
    fireEvent.click(await screen.findByRole('button', { name: 'Invite Member' }));
    expect(useDashboardStore.getState().modal).toEqual({ type: 'inviteUser', file: undefined });
  });
});
