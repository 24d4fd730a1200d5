// Stand-in for the user directory with its final name and signature: the team's people from
// the cache or the service, with the assistant always present; editing lands with the
// directory's screens.
import { type WatchQueryFetchPolicy, useQuery } from '@apollo/client';
import { useCallback, useMemo } from 'react';
import { GET_USERS } from '../../js/queries';
import type { User } from '../../js/types';

export const BRAIN_USER_ID = '6005ac5d4ad40a00073ae711';
export const BRAIN_USER: Partial<User> & { id: string } = Object.freeze({
  __typename: 'User' as const,
  id: BRAIN_USER_ID,
  firstname: 'Halvenrod',
  lastname: 'Brain',
  email: 'brain@halvenrod.com',
  profileImg: '/images/logos/Hver.svg',
});

type Ref = { id?: string | null } | null | undefined;

export function withBrainUser(list: readonly User[] | null | undefined): User[] {
  const users: User[] = list ? [...list] : [];
  const at = users.findIndex((user) => user?.id === BRAIN_USER_ID);
  if (at >= 0) users[at] = { ...users[at], ...BRAIN_USER };
  else users.push(BRAIN_USER);
  return users;
}

export function makeResolveUser(usersMap: ReadonlyMap<string, User>) {
  return <T extends Ref>(ref: T): User | T | undefined => {
    if (!ref || !ref.id) return undefined;
    const known = usersMap.get(ref.id);
    if (known) return known;
    if (ref.id === BRAIN_USER_ID) return { ...ref, ...BRAIN_USER };
    return ref;
  };
}

export function useUsers({
  fetchPolicy = 'cache-first',
  skip = false,
}: { fetchPolicy?: WatchQueryFetchPolicy; skip?: boolean } = {}) {
  const { data, loading } = useQuery<{ getUsers: User[] | null }>(GET_USERS, {
    fetchPolicy,
    skip,
  });
  const users = useMemo(() => withBrainUser(data?.getUsers), [data?.getUsers]);
  const usersMap = useMemo(() => new Map(users.map((user) => [user.id, user])), [users]);
  const resolveUser = useMemo(() => makeResolveUser(usersMap), [usersMap]);
  const resolveUsers = useCallback(
    (refs: unknown) =>
      Array.isArray(refs) ? (refs as Ref[]).map((r) => (r?.id ? resolveUser(r) : r)) : [],
    [resolveUser],
  );
  return { users, usersMap, resolveUser, resolveUsers, loadingUsers: loading };
}
