import type { ApolloClient } from '@apollo/client';
import { calculateUnreadCounts, watchUnreadSources } from './calculate-unread-counts';

/** Quiet time after the last realtime event before the total is computed again. */
export const UNREAD_RECOUNT_DELAY_MS = 300;

export interface UnreadRecounter {
  /** Restarts the one timer; a burst of events costs one computation. */
  schedule(): void;
  /** Computes and shows the total at once, dropping a pending scheduled one. */
  recountNow(): void;
  dispose(): void;
}

/**
 * Recounts the unread total and hands it to `show`: on `schedule`, 300 ms after the last
 * call, and also whenever a list the total reads is written. The second is what lets a slow
 * start show the real count as soon as the last list arrives instead of 0 until the next event.
 */
export function createUnreadRecounter(options: {
  client: Pick<ApolloClient<unknown>, 'readQuery' | 'cache'>;
  show: (count: number) => void;
  activeChatId: () => string | undefined;
}): UnreadRecounter {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let disposed = false;
  const clear = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };
  const recountNow = () => {
    clear();
    if (disposed) return;
    options.show(calculateUnreadCounts(options.client, options.activeChatId()));
  };
  const schedule = () => {
    if (disposed) return;
    clear();
    timer = setTimeout(recountNow, UNREAD_RECOUNT_DELAY_MS);
  };
  const stopWatching = watchUnreadSources(options.client.cache, schedule);
  return {
    schedule,
    recountNow,
    dispose() {
      disposed = true;
      clear();
      stopWatching();
    },
  };
}
