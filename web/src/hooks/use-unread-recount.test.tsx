import { ApolloClient, ApolloLink } from '@apollo/client';
import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createCache } from '../utils/startup/api/cache';
import {
  chatTask,
  notification,
  privat,
  project,
  room,
  writeUnreadLists,
} from '../test/unread-lists';
import { providersWrapper } from '../test/render';
import { APP_TITLE } from './use-favicon-notification';
import { useUnreadRecount } from './use-unread-recount';

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  document.title = APP_TITLE;
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function setup() {
  const client = new ApolloClient({ cache: createCache(), link: ApolloLink.empty() });
  return { client, wrapper: providersWrapper({ client }) };
}

describe('useUnreadRecount', () => {
  it('puts the count into the title once the lists arrive, without the open chat, and stops on unmount', () => {
    const { client, wrapper } = setup();
    const { result, unmount } = renderHook(() => useUnreadRecount('s1'), { wrapper });
    act(() => {
      result.current.recountNow();
    });
    expect(document.title).toBe(APP_TITLE);
    act(() => {
      writeUnreadLists(client, {
        privats: [privat('d1', 2)],
        projects: [project('s1', 3), project('s2', 1)],
        tasks: [chatTask('t1', 0)],
        rooms: [room('r1', 0)],
        notifications: [notification('n1', false)],
      });
      vi.advanceTimersByTime(300);
    });
    expect(document.title).toBe(`(4) ${APP_TITLE}`);
    unmount();
    act(() => {
      writeUnreadLists(client, { privats: [privat('d1', 9)] });
      vi.advanceTimersByTime(300);
    });
    expect(document.title).toBe(`(4) ${APP_TITLE}`);
  });

  it('gives every hook of one client one shared timer, kept until the last one unmounts', () => {
    const { client, wrapper } = setup();
    const first = renderHook(() => useUnreadRecount(), { wrapper });
    const second = renderHook(() => useUnreadRecount(), { wrapper });
    writeUnreadLists(client, {
      privats: [privat('d1', 1)],
      projects: [project('s1', 0)],
      tasks: [chatTask('t1', 0)],
      rooms: [room('r1', 0)],
      notifications: [],
    });
    act(() => void vi.advanceTimersByTime(300));
    expect(document.title).toBe(`(1) ${APP_TITLE}`);

    // An event from one hook and, 200 ms later, one from the other: one timer, restarted.
    act(() => {
      client.cache.modify({ id: 'Privat:d1', fields: { unread: () => 5 } });
      first.result.current.scheduleRecount();
      vi.advanceTimersByTime(200);
      second.result.current.scheduleRecount();
      vi.advanceTimersByTime(299);
    });
    expect(document.title).toBe(`(1) ${APP_TITLE}`);
    act(() => void vi.advanceTimersByTime(1));
    expect(document.title).toBe(`(5) ${APP_TITLE}`);

    first.unmount();
    act(() => {
      client.cache.modify({ id: 'Privat:d1', fields: { unread: () => 7 } });
      second.result.current.scheduleRecount();
      vi.advanceTimersByTime(300);
    });
    expect(document.title).toBe(`(7) ${APP_TITLE}`);
  });

  it('leaves out the chat open in the latest render', () => {
    const { client, wrapper } = setup();
    writeUnreadLists(client, {
      privats: [privat('d1', 2)],
      projects: [project('s1', 3)],
      tasks: [chatTask('t1', 0)],
      rooms: [room('r1', 0)],
      notifications: [],
    });
    const { result, rerender } = renderHook(({ chat }) => useUnreadRecount(chat), {
      wrapper,
      initialProps: { chat: 's1' },
    });
    act(() => result.current.recountNow());
    expect(document.title).toBe(`(2) ${APP_TITLE}`);
    rerender({ chat: 'd1' });
    act(() => result.current.recountNow());
    expect(document.title).toBe(`(3) ${APP_TITLE}`);
  });
});
