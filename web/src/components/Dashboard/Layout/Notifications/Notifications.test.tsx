import { ApolloClient, ApolloLink, Observable } from '@apollo/client';
import { getMainDefinition } from '@apollo/client/utilities';
import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { storeAnswer } from '../../../../test/subscription-link';
import { GET_USER, GET_USERS } from '../../../../js/queries';
import { SHOW_TOAST_EVENT, type ToastParams } from '../../../../prismel/utils/toast';
import { createCache } from '../../../../utils/startup/api/cache';
import '../../../../utils/startup/i18n';
import { Notifications } from './index';

// The event service is not there yet; the answer is scripted per test.
const ediEvent = vi.fn<(variables: Record<string, unknown>) => Promise<{ ok: boolean }>>(() =>
  Promise.resolve({ ok: true }),
);
vi.mock('../../../../hooks/events/use-event-update', () => ({
  useEventUpdate: () => ({ ediEvent, updateEvent: ediEvent, loading: false }),
}));

const row = (i: number, fields: Record<string, unknown> = {}) => ({
  __typename: 'Notification',
  id: `n${i}`,
  type: 'task',
  description: `Updated task ${i} 🔄`,
  read: false,
  marked: false,
  author: { __typename: 'User', id: 'u2' },
  // Newest first on the service: a higher number is older.
  createdAt: new Date(Date.UTC(2026, 11, 20, 12, 0) - i * 60_000).toISOString(),
  ...fields,
});
const rows = (from: number, count: number) =>
  Array.from({ length: count }, (_, k) => row(from + k));

function setup(pages: Record<number, unknown[] | Error>, delay = 0) {
  const { link, sent } = scriptedLink(
    {
      GetNotifications: ({ after }) => pages[Number(after ?? 0)] ?? [],
      ReadNotifications: () => true,
      MarkNotification: ({ notification }) => ({ ...row(0), id: notification, marked: true }),
    },
    { delays: delay ? { GetNotifications: delay } : {} },
  );
  // No live notification arrives here: the subscription stays open and silent.
  const silent = new ApolloLink(() => new Observable(() => undefined));
  const isSubscription = ({ query }: { query: Parameters<typeof getMainDefinition>[0] }) => {
    const definition = getMainDefinition(query);
    return 'operation' in definition && String(definition.operation) === 'subscription';
  };
  const client = new ApolloClient({
    link: ApolloLink.split(isSubscription, silent, link),
    cache: createCache(),
    // Each ask for a page is a request of its own, so a doubled ask shows.
    queryDeduplication: false,
  }) as ApolloClient<unknown>;
  // Names come from the user directory; the notification carries the author's id.
  storeAnswer(client, GET_USER, { __typename: 'User', id: 'me', firstname: 'Me' });
  storeAnswer(client, GET_USERS, [
    { __typename: 'User', id: 'u2', firstname: 'Ana', lastname: 'Lopez Garcia' },
  ]);
  renderWithProviders(<Notifications />, { client, path: '/s1/tasks' });
  const pagesAsked = () =>
    sent.filter((s) => s.operation === 'GetNotifications').map((s) => s.variables.after ?? 0);
  return { sent, pagesAsked };
}

async function openBell() {
  fireEvent.click(screen.getByTestId('notifications-bell'));
  return screen.findByTestId('notifications-list');
}

const toasts: ToastParams[] = [];
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
beforeEach(() => {
  useDashboardStore.setState({ modal: undefined });
  toasts.length = 0;
  window.addEventListener(SHOW_TOAST_EVENT, onToast);
  document.cookie = 'user=me';
  ediEvent.mockClear();
});
afterEach(() => {
  window.removeEventListener(SHOW_TOAST_EVENT, onToast);
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

const invitation = (i: number) =>
  row(i, {
    type: 'eventCreated',
    description: 'Invited you to Standup 🚀',
    event: {
      __typename: 'Event',
      id: `e${i}`,
      title: 'Standup',
      usersInvited: [
        { __typename: 'User', id: 'u3' },
        { __typename: 'User', id: 'me' },
      ],
      usersAccepted: [{ __typename: 'User', id: 'u4' }],
      usersRejected: [],
    },
  });

describe('answering an event invitation', () => {
  it.each([
    ['Accept', 'accepted', 'You have accepted to join the event 📅 Standup'],
    ['Reject', 'rejected', 'You have rejected to join the event 📅 Standup'],
  ])(
    '%s sends only the own answer and confirms once the service agreed',
    async (label, list, text) => {
      setup({ 0: [invitation(1)] });
      const list0 = await openBell();
      fireEvent.click(await within(list0).findByRole('button', { name: label }));
      await waitFor(() => expect(toasts.map((t) => t.title)).toEqual([text]));
      expect(ediEvent.mock.calls).toEqual([[{ id: 'e1', [list]: ['me'] }]]);
      // The answer is not a click on the row.
      expect(useDashboardStore.getState().modal).toBeUndefined();
    },
  );

  it('shows no success when the service did not take the answer', async () => {
    ediEvent.mockResolvedValueOnce({ ok: false });
    setup({ 0: [invitation(1)] });
    const list = await openBell();
    fireEvent.click(await within(list).findByRole('button', { name: 'Accept' }));
    await waitFor(() => expect(ediEvent).toHaveBeenCalledTimes(1));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(toasts.filter((t) => t.variant === 'success')).toEqual([]);
  });

  it('offers no answer to an event the user is not invited to', async () => {
    setup({
      0: [
        {
          ...invitation(1),
          event: {
            __typename: 'Event',
            id: 'e1',
            usersInvited: [{ __typename: 'User', id: 'u3' }],
          },
        },
      ],
    });
    const list = await openBell();
    await within(list).findAllByTestId('notification-row');
    expect(within(list).queryByRole('button', { name: 'Accept' })).toBeNull();
  });
});

describe('Notifications', () => {
  it('pages by the number loaded, one page for two quick scrolls, and stops at an empty page', async () => {
    const { pagesAsked } = setup({ 0: rows(0, 20), 20: rows(20, 3), 23: [] }, 30);
    const list = await openBell();
    await waitFor(() => expect(within(list).getAllByTestId('notification-row')).toHaveLength(20));

    // Both events arrive before a render could show that a page is loading.
    act(() => {
      list.dispatchEvent(new Event('scroll'));
      list.dispatchEvent(new Event('scroll'));
    });
    await waitFor(() => expect(within(list).getAllByTestId('notification-row')).toHaveLength(23));
    expect(pagesAsked()).toEqual([0, 20]);

    fireEvent.scroll(list);
    await waitFor(() => expect(pagesAsked()).toEqual([0, 20, 23]));
    await waitFor(() => expect(screen.queryByTestId('notifications-more')).toBeNull());
    fireEvent.scroll(list);
    fireEvent.scroll(list);
    // The empty page was the end: nothing more is asked for.
    await new Promise((resolve) => setTimeout(resolve, 60));
    expect(pagesAsked()).toEqual([0, 20, 23]);
  });

  it('lists newest first and draws markup from the service as text', async () => {
    setup({
      0: [
        row(5, {
          description: '<b>x</b>',
          task: { __typename: 'Task', id: 't1', name: '<i>y</i>' },
        }),
        row(1, { description: 'Fix the lamp was Moved to Done 🚥' }),
      ],
    });
    const list = await openBell();
    const [first, second] = await within(list).findAllByTestId('notification-row');
    expect(within(first!).getByTestId('notification-description').textContent).toBe(
      'Fix the lamp was Moved to Done 🚥',
    );
    expect(within(second!).getByTestId('notification-description').textContent).toBe('<b>x</b>');
    expect(within(second!).getByText('<i>y</i>')).toBeTruthy();
    expect(second!.querySelector('b, i')).toBeNull();
    // The author's first name and the first word of the last name.
    expect(within(second!).getByText('Ana Lopez')).toBeTruthy();
  });

  it('opening marks all read: the badge goes, the not-opened count and the dots stay', async () => {
    const { sent } = setup({ 0: rows(0, 21) });
    await waitFor(() => expect(screen.getByTestId('notifications-badge').textContent).toBe('+20'));
    const list = await openBell();
    expect(screen.getByTestId('notifications-bell').getAttribute('aria-expanded')).toBe('true');
    await waitFor(() => expect(screen.queryByTestId('notifications-badge')).toBeNull());
    expect(sent.filter((s) => s.operation === 'ReadNotifications')).toHaveLength(1);
    expect(screen.getByTestId('notifications-unopened').textContent).toBe('+20');
    expect(within(list).getAllByTestId('notification-new')).toHaveLength(21);
  });

  it('a click opens the task and marks only that row opened', async () => {
    const { sent } = setup({
      0: [row(1, { task: { __typename: 'Task', id: 't1', name: 'Lamp' } }), row(2)],
    });
    const list = await openBell();
    const [first] = await within(list).findAllByTestId('notification-row');
    fireEvent.click(first!);
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 't1' } });
    await waitFor(() => expect(within(list).getAllByTestId('notification-new')).toHaveLength(1));
    expect(sent.filter((s) => s.operation === 'MarkNotification').map((s) => s.variables)).toEqual([
      { notification: 'n1' },
    ]);
  });

  it('says when the list cannot be loaded', async () => {
    setup({ 0: new Error('Service unavailable') });
    await waitFor(() =>
      expect(toasts).toContainEqual(
        expect.objectContaining({
          variant: 'error',
          title: 'Error loading Notifications',
          description: 'Service unavailable',
        }),
      ),
    );
  });

  it('shows the empty state without notifications', async () => {
    setup({ 0: [] });
    const list = await openBell();
    expect(
      await within(list).findByText("Looks like you don't have any Notifications yet"),
    ).toBeTruthy();
    expect(screen.queryByTestId('notifications-badge')).toBeNull();
    expect(screen.queryByTestId('notifications-unopened')).toBeNull();
  });
});
