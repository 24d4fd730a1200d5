import { describe, expect, it } from 'vitest';
import type { User } from '../../../../js/types';
import {
  assigneeAvatars,
  isPendingMember,
  memberName,
  searchMembers,
  toggleMember,
} from './members';

const ada: User = { id: 'ada', firstname: 'Ada', lastname: 'Lovelace', email: 'ada@x.test' };
const ben: User = { id: 'ben', firstname: 'Ben', lastname: 'Okafor', email: 'ben@x.test' };
const chloe: User = { id: 'chloe', firstname: 'Chloé', lastname: 'DURAND', email: 'c@x.test' };
const mona: User = { id: 'mona', firstname: 'Mona', email: 'mona@x.test' };
// Invited addresses: the service answers null or empty names for them.
const pendingNull = {
  id: 'p1',
  firstname: null,
  lastname: null,
  email: 'invited@x.test',
} as unknown as User;
const pendingEmpty: User = { id: 'p2', firstname: '', lastname: ' ', email: 'later@x.test' };
const everyone = [ada, ben, chloe, mona, pendingNull, pendingEmpty];

const ids = (users: readonly User[]) => users.map((u) => u.id);

describe('searchMembers', () => {
  it.each([
    ['', ['ada', 'ben', 'chloe', 'mona', 'p1', 'p2']],
    ['   ', ['ada', 'ben', 'chloe', 'mona', 'p1', 'p2']],
    // Three letters anywhere in "first last", in any letter case.
    ['LOV', ['ada']],
    ['ove', ['ada']],
    ['kaf', ['ben']],
    ['dur', ['chloe']],
    ['oé ', ['chloe']],
    // Across the blank between the names.
    ['a l', ['ada']],
    ['n o', ['ben']],
    ['ona', ['mona']],
    ['mona ', ['mona']],
    // Pending members are shown and found by address only.
    ['invited', ['p1']],
    ['@x.test', ['p1', 'p2']],
    ['null', []],
    ['ada@', []],
    ['xyz', []],
  ])('%j finds %j', (search, expected) => {
    expect(ids(searchMembers(everyone, search))).toEqual(expected);
  });
});

describe('member names', () => {
  it.each([
    [ada, false, 'Ada Lovelace'],
    [mona, false, 'Mona'],
    [{ id: 'l', lastname: 'Last' }, false, 'Last'],
    [pendingNull, true, 'invited@x.test'],
    [pendingEmpty, true, 'later@x.test'],
  ] as const)('%j is pending %j, shown as %j', (user, pending, name) => {
    expect(isPendingMember(user)).toBe(pending);
    expect(memberName(user)).toBe(name);
  });
});

describe('toggleMember', () => {
  it('appends a member not chosen and removes a chosen one, keeping the others in order', () => {
    expect(ids(toggleMember([ada], ben))).toEqual(['ada', 'ben']);
    expect(ids(toggleMember([ada, ben, chloe], ben))).toEqual(['ada', 'chloe']);
    expect(ids(toggleMember([], ada))).toEqual(['ada']);
  });
});

describe('assigneeAvatars', () => {
  const img = (user: User): User => ({ ...user, profileImg: `/${user.id}.png` });
  const dan: User = { id: 'dan', firstname: 'Dan' };
  const eve: User = { id: 'eve', firstname: 'Eve' };

  it.each([
    ['nobody', [], 3, [], 0],
    // Four assignees, three with photos: the three photos and "+1", wherever the fourth is.
    [
      'four, three with photos',
      [dan, img(ada), img(ben), img(chloe)],
      3,
      ['ada', 'ben', 'chloe'],
      1,
    ],
    [
      'four, three with photos, in another order',
      [img(ada), dan, img(ben), img(chloe)],
      3,
      ['ada', 'ben', 'chloe'],
      1,
    ],
    ['three, none with a photo', [dan, eve, ada], 3, ['dan', 'eve', 'ada'], 0],
    [
      'two with photos among five',
      [dan, img(ada), eve, img(ben), chloe],
      3,
      ['ada', 'ben', 'dan'],
      2,
    ],
    ['exactly the limit', [img(ada), img(ben), img(chloe)], 3, ['ada', 'ben', 'chloe'], 0],
    ['a limit of two', [img(ada), img(ben), img(chloe), dan, eve], 2, ['ada', 'ben'], 3],
    ['a limit of zero', [ada, ben], 0, [], 2],
  ] as const)('%s', (_name, users, limit, shown, more) => {
    const summary = assigneeAvatars(users, limit);
    expect(ids(summary.shown)).toEqual(shown);
    expect(summary.more).toBe(more);
    // Every assignee is either drawn or counted, once.
    expect(summary.shown.length + summary.more).toBe(users.length);
  });
});
