import { describe, expect, it } from 'vitest';
import type { Project, User } from '../../js/types';
import { findProject, mySpaces, withMembers } from './use-space-data';

const member = (id: string) => ({ __typename: 'User' as const, id, isAuth: true });
const space = (id: string, extra: Partial<Project> = {}): Project => ({
  id,
  name: `Space ${id}`,
  users: [member('me')],
  ...extra,
});

describe('my spaces', () => {
  it.each<[string, Project[], string[]]>([
    [
      'by position, lowest first, 0 as unpositioned',
      [space('b', { position: 200 }), space('a', { position: -100 }), space('c', { position: 0 })],
      ['a', 'b', 'c'],
    ],
    [
      'unpositioned after positioned, the personal one first of those',
      [
        space('loose'),
        space('mine', { isPersonal: true }),
        space('placed', { position: 5 }),
        space('nan', { position: Number.NaN }),
      ],
      ['placed', 'mine', 'loose', 'nan'],
    ],
    [
      'only the spaces I am a member of',
      [
        space('other', { users: [member('you')], position: 1 }),
        space('shared', { users: [member('you'), member('me')], position: 2 }),
        space('empty', { users: [] }),
      ],
      ['shared'],
    ],
  ])('%s', (_what, list, ids) => {
    expect(mySpaces(list, 'me').map((s) => s.id)).toEqual(ids);
  });

  it('is empty without a list or without a user', () => {
    expect(mySpaces(undefined, 'me')).toEqual([]);
    expect(mySpaces([space('a')], undefined)).toEqual([]);
  });

  it('sorts a copy and leaves the list as it was', () => {
    const list = [space('b', { position: 2 }), space('a', { position: 1 })];
    expect(mySpaces(list, 'me').map((s) => s.id)).toEqual(['a', 'b']);
    expect(list.map((s) => s.id)).toEqual(['b', 'a']);
  });
});

describe('the space resolver', () => {
  const list = [space('mine'), space('theirs', { users: [member('you')] })];

  it.each<[string, { id?: string | null } | null | undefined, unknown]>([
    ['a space of mine', { id: 'mine' }, list[0]],
    ['a space I am not a member of', { id: 'theirs' }, list[1]],
    ['an unknown id gives the reference back', { id: 'gone' }, { id: 'gone' }],
    ['a reference without id gives nothing', { id: null }, undefined],
    ['no reference gives nothing', undefined, undefined],
  ])('%s', (_what, ref, expected) => {
    expect(findProject(list, ref)).toEqual(expected);
  });

  it('gives the reference back while the list is unknown', () => {
    expect(findProject(undefined, { id: 'mine' })).toEqual({ id: 'mine' });
  });
});

describe('members with their directory entries', () => {
  it('merges known members and keeps unknown ones as references', () => {
    const ada: User = { __typename: 'User', id: 'me', firstname: 'Ada', lastname: 'Lovelace' };
    const [merged] = withMembers(
      [space('s', { users: [member('me'), member('ghost')] })],
      new Map([['me', ada]]),
    );
    expect(merged!.users).toEqual([
      { ...ada, isAuth: true },
      { __typename: 'User', id: 'ghost', isAuth: true },
    ]);
  });
});
