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

describe('useUnreadRecount', () => {
  it('puts the count into the title once the lists arrive, without the open chat, and stops on unmount', () => {
    const client = new ApolloClient({ cache: createCache(), link: ApolloLink.empty() });
    const wrapper = providersWrapper({ client });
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
});
