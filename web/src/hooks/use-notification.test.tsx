import { ApolloClient } from '@apollo/client';
import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GET_EVENTS, GET_USER, GET_USERS } from '../js/queries';
import { SHOW_TOAST_EVENT, type ToastParams } from '../prismel/utils/toast';
import { createCache } from '../utils/startup/api/cache';
import { sound } from '../utils/helpers/sounds';
import { providersWrapper } from '../test/render';
import { storeAnswer, subscriptionLink } from '../test/subscription-link';
import {
  chatTask,
  notification,
  privat,
  project,
  room,
  writeUnreadLists,
} from '../test/unread-lists';
import { APP_TITLE } from './use-favicon-notification';
import { useNotifications } from './use-notification';

vi.mock('../utils/helpers/sounds', () => ({ sound: vi.fn(), chime: vi.fn() }));

const ME = 'u1';
const user = (id: string, firstname: string, lastname: string) => ({
  __typename: 'User',
  id,
  firstname,
  lastname,
});
const event = (id: string, title: string) => ({
  __typename: 'Event',
  id,
  title,
  description: '',
  startDate: '2026-12-22T09:00:00.000Z',
  endDate: '2026-12-22T10:00:00.000Z',
  type: 'event',
  recurring: 'none',
});

let toasts: ToastParams[];
const onToast = (e: Event) => toasts.push((e as CustomEvent<ToastParams>).detail);

function setup() {
  const hub = subscriptionLink({
    ReadNotifications: () => true,
    MarkNotification: ({ notification: id }) => ({
      ...notification(String(id), true),
      marked: true,
    }),
    ediEvent: ({ id, title }) => event(String(id), String(title)),
  });
  const client = new ApolloClient({
    cache: createCache(),
    link: hub.link,
  }) as ApolloClient<unknown>;
  storeAnswer(client, GET_USER, user(ME, 'Me', 'Self'));
  storeAnswer(client, GET_USERS, [user(ME, 'Me', 'Self'), user('u2', 'Ana', 'Lopez')]);
  writeUnreadLists(client, {
    privats: [privat('d1', 1)],
    projects: [project('s1', 0)],
    tasks: [chatTask('t1', 0)],
    rooms: [room('r1', 0)],
    notifications: [notification('n1', false)],
  });
  const wrapper = providersWrapper({ client, path: '/s1/tasks', routes: ['/:project/:category?'] });
  const view = renderHook(() => useNotifications(), { wrapper });
  return { client, hub, ...view };
}

const ids = (list: { id: string }[]) => list.map((entry) => entry.id);

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true });
  toasts = [];
  window.addEventListener(SHOW_TOAST_EVENT, onToast);
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: ME }))}; Path=/`;
  document.title = APP_TITLE;
  vi.mocked(sound).mockClear();
  vi.spyOn(console, 'debug').mockImplementation(() => {});
});
afterEach(() => {
  window.removeEventListener(SHOW_TOAST_EVENT, onToast);
  document.cookie = 'user=; Max-Age=0; Path=/';
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useNotifications', () => {
  it("lists another member's notification with its author resolved, sounds, toasts and recounts", async () => {
    const { result, hub } = setup();
    await vi.waitFor(() => expect(hub.openNow()).toContain('SubNotification'));
    expect(result.current.notifications[0]?.author).toMatchObject({ firstname: 'Ana' });
    act(() => {
      hub.emit('subNotification', {
        ...notification('n2', false),
        description: 'assigned you a task',
      });
    });
    await vi.waitFor(() => expect(ids(result.current.notifications)).toEqual(['n1', 'n2']));
    expect(sound).toHaveBeenCalledWith('notification');
    expect(toasts).toHaveLength(1);
    expect(toasts[0]).toMatchObject({
      variant: 'info',
      title: 'Ana Lopez',
      description: 'assigned you a task',
    });
    act(() => {
      vi.advanceTimersByTime(300);
    });
    // One direct message and two unread notifications.
    expect(document.title).toBe(`(3) ${APP_TITLE}`);
  });

  it('toasts my own notification but neither lists it nor sounds', async () => {
    const { result, hub } = setup();
    await vi.waitFor(() => expect(hub.openNow()).toContain('SubNotification'));
    act(() => {
      hub.emit('subNotification', {
        ...notification('n3', false),
        author: { __typename: 'User', id: ME },
      });
    });
    await vi.waitFor(() => expect(toasts).toHaveLength(1));
    expect(toasts[0]?.title).toBe('Me Self');
    expect(ids(result.current.notifications)).toEqual(['n1']);
    expect(sound).not.toHaveBeenCalled();
  });

  it('neither lists, toasts nor sounds a payload without an id', async () => {
    const { result, hub } = setup();
    await vi.waitFor(() => expect(hub.openNow()).toContain('SubNotification'));
    act(() => {
      hub.emit('subNotification', { __typename: 'Notification', description: '' });
    });
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(toasts).toEqual([]);
    expect(ids(result.current.notifications)).toEqual(['n1']);
    expect(sound).not.toHaveBeenCalled();
  });

  it('marks every stored notification read and recounts; marking one replaces its entry', async () => {
    const { result } = setup();
    await act(async () => {
      await result.current.readNotifications();
      vi.advanceTimersByTime(300);
    });
    expect(result.current.notifications.map((entry) => entry.read)).toEqual([true]);
    expect(document.title).toBe(`(1) ${APP_TITLE}`);
    await act(async () => {
      await result.current.markNotification('n1');
    });
    expect(result.current.notifications[0]).toMatchObject({ id: 'n1', marked: true });
  });

  it('replaces the edited event in the stored events, and logs when they are not stored', async () => {
    const { result, client } = setup();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    await act(async () => {
      await result.current.editEvent({ id: 'e1', title: 'Renamed' });
    });
    expect(error).toHaveBeenCalledWith('Error updating events cache', expect.anything());
    storeAnswer(client, GET_EVENTS, [event('e1', 'Standup'), event('e2', 'Review')]);
    await act(async () => {
      await result.current.editEvent({ id: 'e1', title: 'Retro' });
    });
    const stored = client.readQuery<{ getEvents: { id: string; title: string }[] }>({
      query: GET_EVENTS,
    });
    expect(stored?.getEvents.map((e) => e.title)).toEqual(['Retro', 'Review']);
  });

  it('ends the subscription on unmount', async () => {
    const { hub, unmount } = setup();
    await vi.waitFor(() => expect(hub.openNow()).toContain('SubNotification'));
    unmount();
    await vi.waitFor(() => expect(hub.openNow()).not.toContain('SubNotification'));
  });
});
