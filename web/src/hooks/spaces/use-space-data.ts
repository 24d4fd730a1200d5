// Stand-in for the space list with its final name and signature: my spaces in their order and
// the space resolver; the create, edit and leave hooks land with the space screens.
import { useQuery } from '@apollo/client';
import { useCallback, useMemo } from 'react';
import { GET_PROJECTS } from '../../js/queries';
import type { Project } from '../../js/types';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';

type Ref = { id?: string | null } | null | undefined;

function hasPosition(space: Partial<Project>): boolean {
  return typeof space.position === 'number' && Number.isFinite(space.position);
}

/** By position; unpositioned spaces after positioned ones, the personal space first of those. */
export function sortProjects<T extends Partial<Project>>(spaces: readonly T[]): T[] {
  return spaces.slice().sort((a, b) => {
    const pa = hasPosition(a);
    const pb = hasPosition(b);
    if (pa && pb) return (a.position as number) - (b.position as number);
    if (pa !== pb) return pa ? -1 : 1;
    return Number(Boolean(b.isPersonal)) - Number(Boolean(a.isPersonal));
  });
}

/** The spaces of the list that have `userId` among their members, in the sidebar's order. */
export function mySpaces<T extends Partial<Project>>(
  list: readonly T[] | null | undefined,
  userId: string | undefined,
): T[] {
  if (!list || !userId) return [];
  const mine = list.filter((space: T) => (space.users ?? []).some((user) => user?.id === userId));
  return sortProjects(mine);
}

export function useSpaceData({
  projectId,
  skip = false,
}: { projectId?: string; skip?: boolean } = {}) {
  const { data, loading } = useQuery<{ getProjects: Project[] | null }>(GET_PROJECTS, {
    fetchPolicy: 'cache-first',
    skip,
  });
  const list = data?.getProjects;
  const userId = cookieUserId();
  const spaces = useMemo(() => (list ? mySpaces(list, userId) : undefined), [list, userId]);
  const space = spaces?.find((entry) => entry.id === projectId);
  const personalSpace = spaces?.find((entry) => entry.isPersonal);
  const resolveProject = useCallback(
    <T extends Ref>(ref: T): Project | T | undefined => {
      if (!ref || !ref.id) return undefined;
      return list?.find((entry) => entry?.id === ref.id) ?? ref;
    },
    [list],
  );
  return { spaces, space, personalSpace, resolveProject, loading };
}
