import { ApolloClient, InMemoryCache } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { useChatStore } from '../../../stores/use-chat-store';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import '../../../../utils/startup/i18n';
import { TopBar } from '.';

const ROUTES = ['/chats/:chatid?', '/:project/:category?/:id?/:id2?'];

const member = (id: string, extra: object = {}) => ({
  __typename: 'User',
  id,
  firstname: `N${id}`,
  ...extra,
});
const MEMBERS = ['u1', 'u2', 'u3', 'u4', 'u5', 'u6', 'u7'];
const SPACES = [
  {
    __typename: 'Project',
    id: 'p1',
    name: 'Launch',
    position: 1,
    users: MEMBERS.map((id) => ({ __typename: 'User', id })),
  },
  {
    __typename: 'Project',
    id: 'me',
    name: 'Personal',
    isPersonal: true,
    position: 2,
    users: [
      { __typename: 'User', id: 'u1' },
      { __typename: 'User', id: 'u2' },
    ],
  },
];

const CHATS = {
  GetPrivats: () => [
    {
      __typename: 'Privat',
      id: 'dm1',
      name: 'Ada and Ben',
      lastMessage: '2026-05-01T00:00:00.000Z',
      users: [
        { __typename: 'User', id: 'u2' },
        { __typename: 'User', id: 'u2' },
      ],
    },
  ],
  GetTasksChat: () => [
    {
      __typename: 'Task',
      id: 't1',
      name: 'Write copy',
      createdAt: '2026-04-01T00:00:00.000Z',
      lastMessage: '2026-05-02T00:00:00.000Z',
      project: { __typename: 'Project', id: 'p1' },
    },
  ],
  GetAiConversations: () => [
    {
      __typename: 'ConversationAi',
      id: 'ai1',
      name: 'Plan the launch',
      type: 'basic',
      createdAt: '2026-05-03T00:00:00.000Z',
      lastMessage: null,
    },
  ],
  GetMeetingrooms: () => [],
};

function open(path: string, user: object = member('u1', { email: 'u1@x.test' })) {
  const { link } = scriptedLink({
    GetUser: () => user,
    GetProjects: () => SPACES,
    GetUsers: () => MEMBERS.map((id) => member(id)),
    ...CHATS,
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  renderWithProviders(<TopBar />, { client, path, routes: ROUTES });
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
  useDashboardStore.setState({ modal: undefined, slidebar: undefined, chatId: undefined });
  useChatStore.setState({ activeThread: undefined });
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

describe('TopBar', () => {
  it('on all spaces the breadcrumb says so', async () => {
    open('/overview');
    expect(within(await screen.findByTestId('breadcrumb')).getByText('All Spaces')).toBeTruthy();
  });

  it('in a shared space: the space, its section, four members and +3', async () => {
    open('/p1/tasks/l1');
    const crumb = await screen.findByTestId('breadcrumb');
    await waitFor(() => expect(within(crumb).getByText('Launch')).toBeTruthy());
    expect(within(crumb).getByText('tasks')).toBeTruthy();
    const people = within(crumb).getByTestId('breadcrumb-participants');
    expect(within(people).getByText('+3')).toBeTruthy();
    expect(within(people).getAllByText(/^N$/).length).toBe(4);
    fireEvent.click(within(crumb).getByRole('button'));
    expect(screen.getByTestId('location').textContent).toBe('/p1');
  });

  it('a section that is not one of the lists leaves the section empty; a personal space has no members', async () => {
    open('/me/profile');
    const crumb = await screen.findByTestId('breadcrumb');
    await waitFor(() => expect(within(crumb).getByText('Personal')).toBeTruthy());
    expect(within(crumb).queryByText('profile')).toBeNull();
    expect(within(crumb).queryByTestId('breadcrumb-participants')).toBeNull();
  });

  it.each([
    // A direct thread leads nowhere; its one member is shown once.
    ['/chats/dm1', 'Ada and Ben', 1, '/chats/dm1', undefined],
    ['/chats/p1', 'Launch', 4, '/p1', undefined],
    ['/chats/t1', 'Write copy', 0, '/chats/t1', 'task'],
    ['/chats/ai1', 'Plan the launch', 0, '/chats/ai1', undefined],
  ])('on %s the breadcrumb names %s with %i avatars', async (path, name, avatars, to, modal) => {
    open(path);
    // The crumb is drawn anew once the chat rows arrive.
    await waitFor(() =>
      expect(within(screen.getByTestId('breadcrumb')).getByText(name)).toBeTruthy(),
    );
    const crumb = screen.getByTestId('breadcrumb');
    const people = within(crumb).queryByTestId('breadcrumb-participants');
    expect(people ? within(people).getAllByText(/^N$/).length : 0).toBe(avatars);
    fireEvent.click(within(crumb).getByRole('button'));
    expect(screen.getByTestId('location').textContent).toBe(to);
    expect(useDashboardStore.getState().modal?.type).toBe(modal);
  });

  it('the search field opens the search dialog', async () => {
    open('/overview');
    fireEvent.click(await screen.findByTestId('topbar-search'));
    expect(useDashboardStore.getState().modal).toEqual({ type: 'search', file: undefined });
  });

  it('the app download opens its dialog, and is absent for a user with a registered phone', async () => {
    open('/overview');
    fireEvent.click(await screen.findByRole('button', { name: 'Download the App' }));
    expect(useDashboardStore.getState().modal?.type).toBe('phone');
    cleanup();
    open('/overview', member('u1', { deviceId: 'token' }));
    await screen.findByTestId('breadcrumb');
    // The user arrives with the first answer; by then the button is gone.
    await waitFor(() =>
      expect(screen.queryByRole('button', { name: 'Download the App' })).toBeNull(),
    );
  });

  it('the calendar toggle replaces an open chat with the agenda, and a second click closes it', async () => {
    open('/p1/tasks');
    act(() => useDashboardStore.getState().setChat('c1'));
    const toggle = await screen.findByRole('button', { name: 'Calendar' });
    expect(toggle.getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(toggle);
    expect(useDashboardStore.getState()).toMatchObject({ slidebar: 'calendar', chatId: undefined });
    expect(toggle.getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(toggle);
    expect(useDashboardStore.getState().slidebar).toBeUndefined();
  });
});
