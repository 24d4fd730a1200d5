import { useQuery, type ApolloError } from '@apollo/client';
import { useMemo } from 'react';
import { GET_TAGS } from '../../js/queries/tags';
import type { Tag } from '../../js/types';

export interface TagData {
  /** The space's tags in the service's order. */
  allTags: Tag[];
  /** Tags that group tasks into a named list. */
  lists: Tag[];
  /** Plain labels; a tag without the flag is in neither list. */
  spaceTags: Tag[];
  loading: boolean;
  error: ApolloError | undefined;
}

const NONE: Tag[] = [];

/** The tags and lists of one space; the all-spaces view has none. */
export function useTagData({
  projectId,
  skip = false,
}: { projectId?: string; skip?: boolean } = {}): TagData {
  const { data, loading, error } = useQuery<{ getTags: Tag[] | null }>(GET_TAGS, {
    variables: { project: projectId },
    skip: skip || !projectId || projectId === 'overview',
  });
  const allTags = data?.getTags ?? NONE;
  const lists = useMemo(() => allTags.filter((tag) => tag.isSprint === true), [allTags]);
  const spaceTags = useMemo(() => allTags.filter((tag) => tag.isSprint === false), [allTags]);
  return { allTags, lists, spaceTags, loading, error };
}
