import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import type { Script } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import InviteUser from '.';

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
const SPACE = projectRow('p1', {
  name: 'Launch',
  users: [
    { __typename: 'User', id: 'u-me', isAuth: true },
    { __typename: 'User', id: 'u-pend', isAuth: false },
  ],
});

function open(file: string | undefined, extra: Script = {}) {
  const script: Script = {
    GetProjects: () => [SPACE],
    GetUsers: () => [ME, BO, PENDING],
    GetUser: () => ME,
    CheckEmailMutation: ({ email }) =>
      email === 'bo@x.test'
        ? JSON.stringify({ id: 'u-bo', firstname: 'Bo', profileImg: 'bo.png' })
        : 'No Registered',
    EdiProject: () => SPACE,
    AddUserTeam: () => ({ __typename: 'Team', id: 't1', name: 'T', users: [{ id: 'u-me' }] }),
    ...extra,
  };
  const { link, sent } = scriptedLink(script);
  const client = new ApolloClient({ link, cache: createCache() });
  useDashboardStore.getState().setModal('inviteUser', file);
  renderWithProviders(<InviteUser />, { client, path: '/p1' });
  return sent;
}

const emailField = () => screen.getByRole('textbox', { name: 'Email' });
const type = (text: string) => fireEvent.change(emailField(), { target: { value: text } });
const press = (name: string) => fireEvent.click(screen.getByRole('button', { name }));

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u-me' }))}; Path=/`;
  useDashboardStore.setState({ modal: undefined });
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  document.cookie = 'user=; Max-Age=0; Path=/';
});

describe('the invitation dialog', () => {
  it('shows the pending address dimmed, checks each address, and keeps pending ones members', async () => {
    const sent = open('p1');
    const pending = await screen.findByText('waiting@x.test');
    expect(pending.closest('li')?.getAttribute('data-pending')).toBe('true');
    expect(await screen.findByText('Mia Test')).toBeTruthy();

    press('Add');
    expect((await screen.findByRole('alert')).textContent).toBe('Email is required');
    type('new@x.test');
    expect(screen.queryByRole('alert')).toBeNull();
    fireEvent.keyDown(emailField(), { key: 'Enter' });
    const added = await screen.findByRole('list', { name: 'New contacts' });
    expect(within(added).getByText('new@x.test')).toBeTruthy();
    expect(emailField()).toHaveProperty('value', '');

    type(' NEW@x.test ');
    press('Add');
    expect((await screen.findByRole('alert')).textContent).toBe(
      'Email already added as new contact',
    );
    type('nope@');
    press('Add');
    expect((await screen.findByRole('alert')).textContent).toBe('Email invalid');
    expect(sent.filter((s) => s.operation === 'CheckEmailMutation')).toHaveLength(1);

    // An address with an account shows that account's first name; this one is left in the
    // field and still goes out with "Send Invitation".
    type('bo@x.test');
    press('Send Invitation');
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeUndefined());
    const edit = sent.find((s) => s.operation === 'EdiProject')!;
    expect(edit.variables).toEqual({
      id: 'p1',
      users: ['u-me', 'u-pend'],
      newusers: [{ email: 'new@x.test' }, { email: 'bo@x.test' }],
    });
  });

  it('names an existing account by its record and sends nothing while an address is refused', async () => {
    const sent = open('p1');
    await screen.findByText('Mia Test');
    type('bo@x.test');
    press('Add');
    const added = await screen.findByRole('list', { name: 'New contacts' });
    expect(within(added).getByText('Bo')).toBeTruthy();
    type('broken');
    press('Send Invitation');
    expect((await screen.findByRole('alert')).textContent).toBe('Email invalid');
    expect(sent.some((s) => s.operation === 'EdiProject')).toBe(false);
    expect(useDashboardStore.getState().modal?.type).toBe('inviteUser');
  });

  it('without a space invites only the new addresses to the team, one after another', async () => {
    const sent = open(undefined);
    await screen.findByText('Mia Test');
    expect(screen.queryByRole('button', { name: 'Copy Invite Link' })).toBeNull();
    expect(screen.getByTestId('no-space-info')).toBeTruthy();
    type('one@x.test');
    press('Add');
    await screen.findByText('one@x.test');
    type('two@x.test');
    press('Send Invitation');
    await waitFor(() => expect(useDashboardStore.getState().modal).toBeUndefined());
    const adds = sent.filter((s) => s.operation === 'AddUserTeam').map((s) => s.variables);
    expect(adds).toEqual([{ email: 'one@x.test' }, { email: 'two@x.test' }]);
    expect(sent.some((s) => s.operation === 'EdiProject')).toBe(false);
  });

  it('stops the team invitations at the first refusal, stays open and retries only the rest', async () => {
    const sent = open(undefined, {
      AddUserTeam: ({ email }) =>
        email === 'bad@x.test'
          ? new Error('Invalid email')
          : { __typename: 'Team', id: 't1', users: [] },
    });
    await screen.findByText('Mia Test');
    for (const email of ['ok@x.test', 'bad@x.test', 'late@x.test']) {
      type(email);
      press('Add');
      await screen.findByText(email);
    }
    press('Send Invitation');
    await waitFor(() => expect(sent.filter((s) => s.operation === 'AddUserTeam')).toHaveLength(2));
    await new Promise((r) => setTimeout(r, 30));
    expect(sent.filter((s) => s.operation === 'AddUserTeam')).toHaveLength(2);
    expect(useDashboardStore.getState().modal?.type).toBe('inviteUser');
    // The address already invited leaves the list, so sending again does not invite it twice.
    const left = screen.getByRole('list', { name: 'New contacts' });
    expect(within(left).queryByText('ok@x.test')).toBeNull();
    expect(within(left).getByText('bad@x.test')).toBeTruthy();
    press('Send Invitation');
    await waitFor(() => expect(sent.filter((s) => s.operation === 'AddUserTeam')).toHaveLength(3));
    expect(sent.filter((s) => s.operation === 'AddUserTeam').map((s) => s.variables.email)).toEqual(
      ['ok@x.test', 'bad@x.test', 'bad@x.test'],
    );
  });

  it('starts over when another space is chosen', async () => {
    open('p1');
    await screen.findByText('waiting@x.test');
    type('new@x.test');
    press('Add');
    await screen.findByRole('list', { name: 'New contacts' });
    type('half typed');
    fireEvent.pointerDown(screen.getByTestId('invite-space'), { button: 0, pointerType: 'mouse' });
    fireEvent.click(await screen.findByRole('menuitem', { name: /Clear Space/ }));
    expect(await screen.findByText("You didn't add any new contact")).toBeTruthy();
    expect(emailField()).toHaveProperty('value', '');
    expect(screen.queryByText('waiting@x.test')).toBeNull();
    expect(screen.getByText('Mia Test')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Copy Invite Link' })).toBeNull();
  });

  it('copies the space invitation link of the signed-in user', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
    open('p1');
    await screen.findByText('Mia Test');
    press('Copy Invite Link');
    await waitFor(() =>
      expect(writeText).toHaveBeenCalledWith(`${window.location.origin}/signup/invite/p1/u-me`),
    );
  });
});
