import { ApolloClient, ApolloLink } from '@apollo/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createCache } from '../startup/api/cache';
import {
  chatTask,
  notification,
  privat,
  project,
  room,
  writeUnreadLists,
} from '../../test/unread-lists';
import { createUnreadRecounter, UNREAD_RECOUNT_DELAY_MS } from './unread-recounter';

function setup(activeChatId?: string) {
  const client = new ApolloClient({ cache: createCache(), link: ApolloLink.empty() });
  const show = vi.fn<(count: number) => void>();
  const recounter = createUnreadRecounter({ client, show, activeChatId: () => activeChatId });
  return { client, show, recounter };
}

const ALL_BUT_ROOMS = {
  privats: [privat('d1', 2)],
  projects: [project('s1', 3)],
  tasks: [chatTask('t1', 1)],
  notifications: [notification('n1', false)],
};

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'debug').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('createUnreadRecounter', () => {
  it('computes once, 300 ms after the last of a burst of events', () => {
    const { client, show, recounter } = setup();
    writeUnreadLists(client, { ...ALL_BUT_ROOMS, rooms: [room('r1', 0)] });
    vi.runAllTimers();
    show.mockClear();
    for (let i = 0; i < 5; i++) {
      recounter.schedule();
      vi.advanceTimersByTime(100);
    }
    expect(show).not.toHaveBeenCalled();
    vi.advanceTimersByTime(UNREAD_RECOUNT_DELAY_MS - 100 - 1);
    expect(show).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(show.mock.calls).toEqual([[7]]);
  });

  it('shows 0 before the lists are stored, then the real count once the last list arrives', () => {
    const { client, show } = setup();
    writeUnreadLists(client, ALL_BUT_ROOMS);
    vi.advanceTimersByTime(UNREAD_RECOUNT_DELAY_MS);
    expect(show.mock.calls).toEqual([[0]]);
    // No realtime event follows; the meeting rooms only arrive with a late read.
    writeUnreadLists(client, { rooms: [room('r1', 4)] });
    vi.advanceTimersByTime(UNREAD_RECOUNT_DELAY_MS);
    expect(show).toHaveBeenLastCalledWith(11);
  });

  it('follows a change of a stored row, such as a chat marked read, and leaves out the open chat', () => {
    const { client, show } = setup('d1');
    writeUnreadLists(client, { ...ALL_BUT_ROOMS, rooms: [room('r1', 0)] });
    vi.runAllTimers();
    expect(show).toHaveBeenLastCalledWith(5);
    client.cache.modify({ id: 'Project:s1', fields: { unread: () => 0 } });
    vi.runAllTimers();
    expect(show).toHaveBeenLastCalledWith(2);
  });

  it('recountNow shows at once and drops the pending computation', () => {
    const { client, show, recounter } = setup();
    writeUnreadLists(client, { ...ALL_BUT_ROOMS, rooms: [room('r1', 1)] });
    recounter.recountNow();
    expect(show.mock.calls).toEqual([[8]]);
    vi.runAllTimers();
    expect(show.mock.calls).toEqual([[8]]);
  });

  it('does nothing more once disposed', () => {
    const { client, show, recounter } = setup();
    recounter.schedule();
    recounter.dispose();
    writeUnreadLists(client, { ...ALL_BUT_ROOMS, rooms: [room('r1', 1)] });
    recounter.schedule();
    vi.runAllTimers();
    expect(show).not.toHaveBeenCalled();
  });
});
