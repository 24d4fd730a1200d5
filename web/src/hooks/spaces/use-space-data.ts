import { useQuery } from '@apollo/client';
import { useCallback, useMemo } from 'react';
import { GET_PROJECTS } from '../../js/queries';
import type { Project, User } from '../../js/types';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { sortProjects } from '../../utils/helpers/positions';
import { useUsers } from '../users/use-users';

type Ref = { id?: string | null } | null | undefined;

/** A space of my list, its members merged with their directory entries. */
export type SpaceEntry = Omit<Project, 'users'> & { users: User[] };

export interface SpaceDataOptions {
  projectId?: string;
  /** Reads neither the space list nor the directory. */
  skip?: boolean;
}

export interface SpaceData {
  /** My spaces in the sidebar's order; undefined until the list is known. */
  spaces: SpaceEntry[] | undefined;
  /** The one of `spaces` whose id is `projectId`. */
  space: SpaceEntry | undefined;
  personalSpace: SpaceEntry | undefined;
  /** Nothing for a reference without id; else any space of the list by id, else the reference. */
  resolveProject: <T extends Ref>(ref: T) => Project | T | undefined;
  loading: boolean;
}

/** The spaces of the list that have `userId` among their members, in the sidebar's order. */
export function mySpaces<T extends Partial<Project>>(
  list: readonly T[] | null | undefined,
  userId: string | undefined,
): T[] {
  if (!list || !userId) return [];
  const mine = list.filter((space: T) => (space.users ?? []).some((user) => user?.id === userId));
  return mine.sort(sortProjects);
}

/** The space resolver over the whole list, not only my spaces. */
export function findProject<T extends Ref>(
  list: readonly Project[] | null | undefined,
  ref: T,
): Project | T | undefined {
  if (!ref || !ref.id) return undefined;
  return list?.find((entry) => entry?.id === ref.id) ?? ref;
}

/** Each member reference replaced by its directory entry; an unknown member keeps its reference. */
export function withMembers(
  spaces: readonly Project[],
  usersMap: ReadonlyMap<string, User>,
): SpaceEntry[] {
  return spaces.map((space) => ({
    ...space,
    users: (space.users ?? []).map((ref) => ({ ...ref, ...usersMap.get(ref.id) })),
  }));
}

export function useSpaceData({ projectId, skip = false }: SpaceDataOptions = {}): SpaceData {
  const { data, loading } = useQuery<{ getProjects: Project[] | null }>(GET_PROJECTS, {
    fetchPolicy: 'cache-first',
    skip,
  });
  const { usersMap, loadingUsers } = useUsers({ skip });
  const list = data?.getProjects;
  // The cookie is read when the list changes, not on every render: reading it costs, and a
  // new sign-in starts over with a new cache.
  const spaces = useMemo(
    () => (list ? withMembers(mySpaces(list, cookieUserId()), usersMap) : undefined),
    [list, usersMap],
  );
  const space = spaces?.find((entry) => entry.id === projectId);
  const personalSpace = spaces?.find((entry) => entry.isPersonal);
  const resolveProject = useCallback(<T extends Ref>(ref: T) => findProject(list, ref), [list]);
  return { spaces, space, personalSpace, resolveProject, loading: loading || loadingUsers };
}
