import { describe, expect, it } from 'vitest';
import { BRAIN_USER, BRAIN_USER_ID } from '../../../../../hooks/users/use-users';
import { memberInitial, memberRowName, memberRows } from './member-rows';

describe('memberRows', () => {
  it('leaves the assistant out and keeps everyone else in order, invited addresses too', () => {
    const rows = memberRows([
      { id: 'a', firstname: 'Ada' },
      { ...BRAIN_USER },
      { id: 'p', email: 'p@x.co', isAuth: false },
    ]);
    expect(rows.map((row) => row.id)).toEqual(['a', 'p']);
    expect(rows.some((row) => row.id === BRAIN_USER_ID)).toBe(false);
  });
});

describe('memberRowName and memberInitial', () => {
  it.each([
    [{ firstname: 'Ada', lastname: 'Lovelace', email: 'a@x.co' }, 'Ada Lovelace', 'A'],
    [{ firstname: 'ben', lastname: '', email: 'b@x.co' }, 'ben', 'B'],
    [{ firstname: ' ', lastname: 'Only', email: 'cleo@x.co' }, 'cleo@x.co', 'C'],
    [{ email: 'dan@x.co' }, 'dan@x.co', 'D'],
    [{}, '', 'U'],
  ])('%j', (person, name, initial) => {
    expect([memberRowName(person), memberInitial(person)]).toEqual([name, initial]);
  });
});
