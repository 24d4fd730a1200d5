import { useQuery } from '@apollo/client';
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { GET_TAGS } from '../../js/queries';
import type { Tag, User } from '../../js/types';
import type { ListKind } from '../../utils/helpers/board-vocabulary';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import type { FilterLabels, FilterOption } from '../../utils/helpers/filter-labels';
import { filterLabels, kindOptions, priorityOptions } from '../../utils/helpers/filter-labels';
import { useSpaceData } from '../spaces/use-space-data';
import { useUsers } from '../users/use-users';
import { useParams } from '../use-params';

export interface FilterOptions extends FilterLabels {
  /** The files screen's kinds, in menu order. */
  kinds: readonly FilterOption[];
  priorities: readonly FilterOption[];
  /** The members of the current space. */
  members: readonly FilterOption[];
  /** The current space's lists (loaded on its tasks screen and its home only). */
  lists: readonly FilterOption[];
  tags: readonly FilterOption[];
  /** Every space of the signed-in user. */
  spaces: readonly FilterOption[];
}

/** The option lists and labels of a list screen's filter menus. */
export function useFilterOptions({
  type,
  skipLists = false,
}: {
  type: ListKind;
  /** Leaves the lists and tags unread for now (a menu that is closed and shows no filter). */
  skipLists?: boolean;
}): FilterOptions {
  const { t } = useTranslation();
  const { project: spaceId, category } = useParams();
  const { spaces, space } = useSpaceData({ projectId: spaceId });
  const { resolveUser } = useUsers();
  const wantsLists = type === 'task' && Boolean(spaceId) && (!category || category === 'tasks');
  const { data } = useQuery<{ getTags: Tag[] | null }>(GET_TAGS, {
    variables: { project: spaceId },
    fetchPolicy: 'cache-first',
    skip: !wantsLists || skipLists,
  });

  const members = useMemo<FilterOption[]>(
    () =>
      (space?.users ?? []).map((ref) => {
        const user: Partial<User> | undefined = resolveUser(ref);
        return { value: ref.id, kind: 'member', name: user?.firstname ?? '' };
      }),
    [space?.users, resolveUser],
  );
  const { lists, tags } = useMemo(() => {
    const all = wantsLists ? (data?.getTags ?? []) : [];
    const option = (kind: 'list' | 'tag') => (tag: Tag) => ({
      value: tag.id,
      kind,
      name: tag.name,
    });
    return {
      lists: all.filter((tag) => tag.isSprint).map(option('list')),
      tags: all.filter((tag) => !tag.isSprint).map(option('tag')),
    };
  }, [data?.getTags, wantsLists]);
  const spaceOptions = useMemo<FilterOption[]>(
    () => (spaces ?? []).map((entry) => ({ value: entry.id, kind: 'space', name: entry.name })),
    [spaces],
  );
  const userId = cookieUserId();

  const labels = useMemo(
    () =>
      filterLabels({
        type,
        userId,
        members,
        lists,
        tags,
        spaces: spaceOptions,
        t: (key) => t(key),
      }),
    [type, userId, members, lists, tags, spaceOptions, t],
  );
  return {
    ...labels,
    kinds: kindOptions,
    priorities: priorityOptions,
    members,
    lists,
    tags,
    spaces: spaceOptions,
  };
}
