import type { ID, TrackingTime } from '../../js/types';
import { findTaskInCache, updateTaskCache } from '../../utils/cache-utils';
import type { CacheOrClient } from '../../utils/cache-utils';

/**
 * Rewrites a cached task's entries. A task stored without its entries is left alone: a list
 * holding only the changed entry would claim the task has no others.
 */
function rewriteEntries(
  c: CacheOrClient,
  taskId: ID,
  change: (entries: TrackingTime[]) => TrackingTime[],
): void {
  const entries = findTaskInCache(c, taskId)?.trackingTimes;
  if (!Array.isArray(entries)) return;
  updateTaskCache(c, { id: taskId, trackingTimes: change(entries) });
}

/** Appends an entry to its task's cached entries, once. */
export function appendTimeEntryToCache(c: CacheOrClient, taskId: ID, entry: TrackingTime): void {
  rewriteEntries(c, taskId, (entries) => [...entries.filter((e) => e.id !== entry.id), entry]);
}

/** Takes an entry out of its task's cached entries. */
export function removeTimeEntryFromCache(c: CacheOrClient, taskId: ID, entryId: ID): void {
  rewriteEntries(c, taskId, (entries) => entries.filter((e) => e.id !== entryId));
}
