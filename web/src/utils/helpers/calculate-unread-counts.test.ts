import { ApolloClient, ApolloLink } from '@apollo/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createCache } from '../startup/api/cache';
import {
  chatTask,
  notification,
  privat,
  project,
  room,
  type UnreadLists,
  writeUnreadLists,
} from '../../test/unread-lists';
import { GET_NOTIFICATIONS } from '../../js/queries/notifications';
import { calculateUnreadCounts } from './calculate-unread-counts';

function clientWith(lists: UnreadLists) {
  const client = new ApolloClient({ cache: createCache(), link: ApolloLink.empty() });
  writeUnreadLists(client, lists);
  return client;
}

const EMPTY: Required<UnreadLists> = {
  privats: [],
  projects: [],
  tasks: [],
  rooms: [],
  notifications: [],
};

const FULL: Required<UnreadLists> = {
  privats: [privat('d1', 2), privat('d2', 0)],
  projects: [project('s1', 3), project('mine', 5, true), project('s2', null)],
  tasks: [chatTask('t1', 1)],
  rooms: [room('r1', 4)],
  notifications: [notification('n1', false), notification('n2', true), notification('n3', null)],
};

afterEach(() => vi.restoreAllMocks());

describe('calculateUnreadCounts', () => {
  it.each([
    ['every list empty', EMPTY, undefined, 0],
    // 2 + 3 (the personal space's 5 never counts) + 1 + 4 + 2 unread notifications
    ['every kind of chat and the notifications', FULL, undefined, 12],
    ['the open direct thread left out', FULL, 'd1', 10],
    ['the open space chat left out', FULL, 's1', 9],
    ['the open task chat left out', FULL, 't1', 11],
    ['the open meeting room left out', FULL, 'r1', 8],
    ['an active chat that is not in any list', FULL, 'elsewhere', 12],
    [
      'only the personal space has unread messages',
      { ...EMPTY, projects: [project('mine', 7, true)] },
      undefined,
      0,
    ],
  ])('%s', (_label, lists, active, expected) => {
    expect(calculateUnreadCounts(clientWith(lists), active)).toBe(expected);
  });

  it.each(['privats', 'projects', 'tasks', 'rooms', 'notifications'] as const)(
    'is 0 while the %s list is not stored, and says so at debug level',
    (missing) => {
      const debug = vi.spyOn(console, 'debug').mockImplementation(() => {});
      const lists: UnreadLists = { ...FULL };
      delete lists[missing];
      expect(calculateUnreadCounts(clientWith(lists))).toBe(0);
      expect(debug).toHaveBeenCalledWith('Cache not ready for unread count calculation');
    },
  );

  it('counts every loaded page of notifications', () => {
    const client = clientWith({ ...EMPTY, notifications: [notification('n1', false)] });
    // The next page, as the bell panel's fetchMore stores it under the same list.
    client.writeQuery({
      query: GET_NOTIFICATIONS,
      variables: { first: 20, after: 20 },
      data: { getNotifications: [notification('n2', false), notification('n3', true)] },
    });
    expect(calculateUnreadCounts(client)).toBe(2);
  });
});
