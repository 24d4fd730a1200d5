import { useQuery } from '@apollo/client';
import { GET_USERS } from '../../js/queries';
import { useSharedQuery } from '../general/use-shared-query';
import type { User } from '../../js/types';
import { assistantSettings } from '../../utils/startup/config';

/** The service's id of the AI assistant, shown in the directory as a person. */
export const BRAIN_USER_ID = '6005ac5d4ad40a00073ae711';

/** The assistant's fixed record: it wins over whatever the service lists under its id. */
export const BRAIN_USER: Readonly<User> = Object.freeze({
  __typename: 'User' as const,
  id: BRAIN_USER_ID,
  firstname: 'Halvenrod',
  lastname: 'Brain',
  email: assistantSettings.email,
  profileImg: assistantSettings.avatar,
});

/** A person as a payload carries them: an id, sometimes a name or an image. */
export type UserRef = { id?: string | null } | null | undefined;

/** The directory's entry of a reference, else the reference; nothing for one without id. */
export type ResolveUser = <T extends UserRef>(ref: T) => User | NonNullable<T> | undefined;

export interface ResolveUsers {
  /** Each reference resolved; one without id stays as it is. */
  <T extends UserRef>(refs: readonly T[]): Array<User | T>;
  /** Anything that is not a list resolves to an empty list. */
  (refs: unknown): unknown[];
}

export interface UsersDirectory {
  /** The team's people in the service's order, the assistant always among them. */
  users: User[];
  usersMap: ReadonlyMap<string, User>;
  resolveUser: ResolveUser;
  resolveUsers: ResolveUsers;
  loadingUsers: boolean;
}

export interface UseUsersOptions {
  fetchPolicy?: 'cache-first' | 'cache-only';
  skip?: boolean;
}

/** The service's list with the assistant's fixed fields laid over its entry, or appended. */
export function withBrainUser(list: readonly (User | null)[] | null | undefined): User[] {
  const users = (list ?? []).filter((user): user is User => !!user?.id);
  const at = users.findIndex((user) => user.id === BRAIN_USER_ID);
  if (at >= 0) users[at] = { ...users[at], ...BRAIN_USER };
  else users.push(BRAIN_USER);
  return users;
}

// The directory is consulted before the reference, so a stale name or image in a payload
// shows the current one; somebody outside the directory keeps their own fields.
export function makeResolveUser(usersMap: ReadonlyMap<string, User>): ResolveUser {
  return <T extends UserRef>(ref: T): User | NonNullable<T> | undefined => {
    if (!ref?.id) return undefined;
    const known = usersMap.get(ref.id);
    if (known) return known;
    if (ref.id === BRAIN_USER_ID) return { ...ref, ...BRAIN_USER };
    return ref;
  };
}

export function makeResolveUsers(resolveUser: ResolveUser): ResolveUsers {
  return (refs: unknown) =>
    Array.isArray(refs) ? refs.map((ref: UserRef) => (ref?.id ? resolveUser(ref) : ref)) : [];
}

/**
 * The people of the current team, read once and kept in the cache, against which every
 * screen resolves the thin user references of the service's payloads.
 */
export function useUsers({
  fetchPolicy = 'cache-first',
  skip = false,
}: UseUsersOptions = {}): UsersDirectory {
  const { data, loading } = useQuery<UsersData>(GET_USERS, { fetchPolicy, skip });
  return directoryOf(data, loading);
}

type UsersData = { getUsers: (User | null)[] | null };

// One directory per answer of the service, however many readers have it.
const directories = new WeakMap<object, UsersDirectory>();
const EMPTY_ANSWER = {};

function directoryOf(data: UsersData | undefined, loading: boolean): UsersDirectory {
  const key = data ?? EMPTY_ANSWER;
  let known = directories.get(key);
  if (!known) {
    const users = withBrainUser(data?.getUsers);
    const usersMap = new Map(users.map((user) => [user.id, user]));
    const resolveUser = makeResolveUser(usersMap);
    known = {
      users,
      usersMap,
      resolveUser,
      resolveUsers: makeResolveUsers(resolveUser),
      loadingUsers: false,
    };
    directories.set(key, known);
  }
  return known.loadingUsers === loading ? known : { ...known, loadingUsers: loading };
}

/**
 * The directory as `useUsers` reads it, for what is drawn many times over (a board's cards):
 * they all share one watch of the query and one resolver.
 */
export function useSharedUsers(): UsersDirectory {
  const { data, loading } = useSharedQuery<UsersData>(GET_USERS);
  return directoryOf(data, loading);
}
