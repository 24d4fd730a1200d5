import { describe, expect, it } from 'vitest';
import type { User } from '../../../../js/types';
import { participants } from './participants';

const u = (id: string, extra: Partial<User> = {}): Partial<User> => ({
  id,
  firstname: `F${id}`,
  ...extra,
});

describe('participants', () => {
  it.each([
    { name: 'none', users: undefined, shown: [], extra: 0 },
    { name: 'empty', users: [], shown: [], extra: 0 },
    {
      name: 'repeated ids shown once, first-seen order',
      users: [u('a'), u('b'), u('a'), u('c'), u('b')],
      shown: ['a', 'b', 'c'],
      extra: 0,
    },
    {
      name: 'no id, null, and neither picture nor first name dropped',
      users: [
        null,
        { firstname: 'NoId' },
        { id: 'x', lastname: 'Only' },
        u('p', { firstname: undefined, profileImg: 'p.png' }),
        u('f'),
      ],
      shown: ['p', 'f'],
      extra: 0,
    },
    {
      name: 'a dropped entry does not hide a later usable one of the same id',
      users: [{ id: 'a' }, u('a')],
      shown: ['a'],
      extra: 0,
    },
    {
      name: 'seven members: four and +3',
      users: ['1', '2', '3', '4', '5', '6', '7'].map((id) => u(id)),
      shown: ['1', '2', '3', '4'],
      extra: 3,
    },
    {
      name: 'duplicates do not count towards +N',
      users: ['1', '2', '3', '4', '5', '1', '5'].map((id) => u(id)),
      shown: ['1', '2', '3', '4'],
      extra: 1,
    },
  ])('$name', ({ users, shown, extra }) => {
    const result = participants(users);
    expect(result.shown.map((user) => user.id)).toEqual(shown);
    expect(result.extra).toBe(extra);
  });
});
