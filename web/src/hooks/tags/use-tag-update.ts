import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { EDI_TAG } from '../../js/queries/tags';
import type { ID, Tag } from '../../js/types';
import { findTagInCache, updateTagCache } from '../../utils/cache-utils';
import { optimisticResponses } from '../../utils/optimistic';
import { tagWrite, type TagWriteResult } from './tag-write';

export interface EdiTagVariables {
  id: ID;
  name?: string;
  isSprint?: boolean;
  color?: string;
  /** For a list: exactly the tasks it holds. */
  tasks?: ID[];
}

export interface TagUpdate {
  ediTag: (variables: EdiTagVariables) => Promise<TagWriteResult>;
}

export function useTagUpdate({ projectId }: { projectId?: ID } = {}): TagUpdate {
  const client = useApolloClient();
  const [mutate] = useMutation<{ ediTag: Tag | null }>(EDI_TAG, {
    errorPolicy: 'all',
    update: (cache, { data }) => {
      if (data?.ediTag) updateTagCache(cache, data.ediTag);
    },
  });
  const ediTag = useCallback(
    (variables: EdiTagVariables) => {
      // Laid over the cached tag; one not cached yet is at least placed in the hook's space.
      const cached = (findTagInCache(client, variables.id) as Record<string, unknown> | null) ?? {
        project: projectId ?? null,
      };
      return tagWrite('ediTag', () =>
        mutate({
          variables,
          optimisticResponse: optimisticResponses.ediTag({ ...variables }, cached) as unknown as {
            ediTag: Tag;
          },
        }),
      );
    },
    [client, mutate, projectId],
  );
  return { ediTag };
}
