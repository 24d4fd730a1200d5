import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import type { ID } from '../../js/types';
import { findTaskInCache } from '../../utils/cache-utils';

/**
 * Reads a task's name as the client holds it now, or undefined for a task it does not hold.
 * A rename in the task dialog reaches the cache at once (optimistically), so a dialog that
 * lists tasks by name can take it up when it shows again.
 */
export function useCachedTaskName(): (id: ID) => string | undefined {
  const client = useApolloClient();
  return useCallback((id) => findTaskInCache(client, id)?.name ?? undefined, [client]);
}
