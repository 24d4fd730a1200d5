import { ApolloClient, ApolloProvider } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { GET_USERS } from '../../js/queries';
import type { User } from '../../js/types';
import { scriptedLink } from '../../test/scripted-link';
import { assistantSettings } from '../../utils/startup/config';
import { createCache } from '../../utils/startup/api/cache';
import {
  BRAIN_USER_ID,
  makeResolveUser,
  makeResolveUsers,
  useSharedUsers,
  useUsers,
  type UserRef,
  withBrainUser,
} from './use-users';

const person = (id: string, firstname: string, extra: Partial<User> = {}): User => ({
  __typename: 'User',
  id,
  firstname,
  lastname: 'L',
  email: `${id}@x.test`,
  profileImg: `/${id}.png`,
  isAuth: true,
  ...extra,
});
const ANN = person('u1', 'Ann');
const BOB = person('u2', 'Bob', { isAuth: false, profileImg: undefined });
const BRAIN = {
  __typename: 'User',
  id: BRAIN_USER_ID,
  firstname: 'Halvenrod',
  lastname: 'Brain',
  email: assistantSettings.email,
  profileImg: assistantSettings.avatar,
};

describe('withBrainUser', () => {
  it.each<[string, (User | null)[] | null | undefined, unknown[]]>([
    ['no answer yet: the assistant alone', undefined, [BRAIN]],
    ['an empty list: the assistant alone', [], [BRAIN]],
    ['a list without the assistant: it follows the list', [ANN, BOB], [ANN, BOB, BRAIN]],
    [
      'the assistant under another name: its fixed fields win, in its place',
      [ANN, person(BRAIN_USER_ID, 'Robot', { lastname: 'X', isAuth: true }), BOB],
      [ANN, { ...BRAIN, isAuth: true }, BOB],
    ],
    ['holes in the list are left out', [null, ANN], [ANN, BRAIN]],
  ])('%s', (_, list, expected) => {
    expect(withBrainUser(list)).toEqual(expected);
  });

  it('leaves the given list as it was', () => {
    const list = [person(BRAIN_USER_ID, 'Robot')];
    withBrainUser(list);
    expect(list[0]!.firstname).toBe('Robot');
  });
});

describe('resolveUser and resolveUsers', () => {
  const directory = withBrainUser([ANN, BOB]);
  const resolveUser = makeResolveUser(new Map(directory.map((u) => [u.id, u])));
  const resolveUsers = makeResolveUsers(resolveUser);
  const guest = { id: 'g1', firstname: 'Gus', profileImg: '/g.png' };

  it.each<[string, (UserRef & Record<string, unknown>) | undefined, unknown]>([
    ['a reference without id: nothing', {}, undefined],
    ['a null id: nothing', { id: null }, undefined],
    ['no reference: nothing', undefined, undefined],
    ['a known id with a stale name: the directory entry', { id: 'u1', firstname: 'Old' }, ANN],
    ['an unknown id: the reference unchanged', guest, guest],
    ['a bare unknown id: the reference unchanged', { id: 'zz' }, { id: 'zz' }],
  ])('%s', (_, ref, expected) => {
    expect(resolveUser(ref)).toEqual(expected);
  });

  it("lays the assistant's fields over a reference when the directory lacks it", () => {
    const empty = makeResolveUser(new Map());
    expect(empty({ id: BRAIN_USER_ID, firstname: 'Bot', extra: 1 } as UserRef)).toEqual({
      ...BRAIN,
      extra: 1,
    });
  });

  it.each<[string, unknown, unknown[]]>([
    ['not a list', { id: 'u1' }, []],
    ['null', null, []],
    ['a text', 'u1', []],
    ['an empty list', [], []],
    [
      'a mixed list: known, unknown, without id, the assistant',
      [{ id: 'u2' }, guest, { firstname: 'No id' }, null, { id: BRAIN_USER_ID }],
      [BOB, guest, { firstname: 'No id' }, null, BRAIN],
    ],
  ])('resolveUsers of %s', (_, refs, expected) => {
    expect(resolveUsers(refs)).toEqual(expected);
  });
});

function setup(options: Parameters<typeof useUsers>[0], delay = 0) {
  const { link, sent } = scriptedLink(
    { GetUsers: () => [ANN, BOB] },
    { delays: { GetUsers: delay } },
  );
  const client = new ApolloClient({ cache: createCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(() => useUsers(options), { wrapper });
  return { result, sent, client };
}

describe('useUsers', () => {
  it('reads the directory once without variables and resolves against it', async () => {
    const { result, sent } = setup(undefined, 20);
    expect(result.current.loadingUsers).toBe(true);
    expect(result.current.users.map((u) => u.id)).toEqual([BRAIN_USER_ID]);
    await waitFor(() => expect(result.current.loadingUsers).toBe(false));
    expect(sent).toEqual([expect.objectContaining({ operation: 'GetUsers', variables: {} })]);
    expect(result.current.users.map((u) => u.id)).toEqual(['u1', 'u2', BRAIN_USER_ID]);
    expect(result.current.usersMap.get('u2')?.firstname).toBe('Bob');
    expect(result.current.resolveUser({ id: 'u1', firstname: 'Old' })?.firstname).toBe('Ann');
    expect(result.current.resolveUsers([{ id: 'u2' }])).toEqual([
      result.current.usersMap.get('u2'),
    ]);
  });

  it('asks nothing when cache-only or skipped, and answers from the cache', async () => {
    for (const options of [{ fetchPolicy: 'cache-only' as const }, { skip: true }]) {
      const { result, sent } = setup(options);
      await new Promise((r) => setTimeout(r, 10));
      expect(sent).toEqual([]);
      expect(result.current.users.map((u) => u.id)).toEqual([BRAIN_USER_ID]);
    }
    const cached = setup({ fetchPolicy: 'cache-only' });
    cached.client.writeQuery({ query: GET_USERS, data: { getUsers: [ANN] } });
    await waitFor(() =>
      expect(cached.result.current.users.map((u) => u.id)).toEqual(['u1', BRAIN_USER_ID]),
    );
    expect(cached.sent).toEqual([]);
  });
});

describe('useSharedUsers', () => {
  it('reads the directory once for all its readers and resolves against it as useUsers does', async () => {
    const { link, sent } = scriptedLink(
      { GetUsers: () => [ANN, BOB] },
      { delays: { GetUsers: 20 } },
    );
    const client = new ApolloClient({ cache: createCache(), link });
    const wrapper = ({ children }: { children: ReactNode }) => (
      <ApolloProvider client={client}>{children}</ApolloProvider>
    );
    const { result } = renderHook(() => [useSharedUsers(), useSharedUsers(), useUsers()] as const, {
      wrapper,
    });
    expect(result.current[0].loadingUsers).toBe(true);
    expect(result.current[0].users.map((u) => u.id)).toEqual([BRAIN_USER_ID]);
    await waitFor(() => expect(result.current[0].loadingUsers).toBe(false));
    const [shared, other, own] = result.current;
    expect(shared.users.map((u) => u.id)).toEqual(['u1', 'u2', BRAIN_USER_ID]);
    expect(shared.users).toEqual(own.users);
    // Both readers hold the very same resolver, built once for the answer.
    expect(other.resolveUsers).toBe(shared.resolveUsers);
    expect(shared.resolveUser({ id: 'u1', firstname: 'Old' })?.firstname).toBe('Ann');
    expect(shared.resolveUsers([{ id: 'u2' }, { id: 'gone', firstname: 'Gus' }])).toEqual([
      shared.usersMap.get('u2'),
      { id: 'gone', firstname: 'Gus' },
    ]);
    expect(sent.filter((s) => s.operation === 'GetUsers')).toHaveLength(1);
  });
});
