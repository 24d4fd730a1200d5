import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import type { InternalLink } from '../../utils/helpers/internal-link';
import { CARD_READ_CONTEXT, internalLinkRead } from './internal-link-reads';

/** Reads a link's card data into the cache ahead of the card; failures are ignored. */
export function usePrefetchInternalLink(): (link: InternalLink) => void {
  const client = useApolloClient();
  return useCallback(
    (link: InternalLink) => {
      const { query, variables } = internalLinkRead(link);
      client
        .query({ query, variables, context: CARD_READ_CONTEXT, fetchPolicy: 'cache-first' })
        .catch(() => undefined);
    },
    [client],
  );
}
