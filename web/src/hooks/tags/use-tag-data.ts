import { useQuery, type ApolloError } from '@apollo/client';
import { GET_TAGS } from '../../js/queries/tags';
import type { Tag } from '../../js/types';
import { useSharedQuery } from '../general/use-shared-query';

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
  const { data, loading, error } = useQuery<TagsAnswer>(GET_TAGS, {
    variables: { project: projectId },
    skip: skip || !projectId || projectId === 'overview',
  });
  return { ...split(data), loading, error };
}

type TagsAnswer = { getTags: Tag[] | null };
type SharedTags = Omit<TagData, 'loading' | 'error'>;

// The lists and labels of one answer, split once however many readers have it.
const splits = new WeakMap<object, SharedTags>();
const NO_TAGS: SharedTags = { allTags: NONE, lists: NONE, spaceTags: NONE };

function split(data: TagsAnswer | undefined): SharedTags {
  if (!data?.getTags) return NO_TAGS;
  let known = splits.get(data);
  if (!known) {
    const allTags = data.getTags;
    known = {
      allTags,
      lists: allTags.filter((tag) => tag.isSprint === true),
      spaceTags: allTags.filter((tag) => tag.isSprint === false),
    };
    splits.set(data, known);
  }
  return known;
}

/**
 * The space's tags as `useTagData` reads them, for what is drawn many times over (a board's
 * cards): they all share one watch of the query per space.
 */
export function useSharedTagData({ projectId }: { projectId?: string } = {}): TagData {
  const { data, loading, error } = useSharedQuery<TagsAnswer>(GET_TAGS, {
    variables: { project: projectId },
    skip: !projectId || projectId === 'overview',
  });
  return { ...split(data), loading, error };
}
