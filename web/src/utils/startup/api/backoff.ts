/** Cap of the reconnection wait before jitter. */
export const BACKOFF_CAP_MS = 30_000;
/** Largest share of the base wait added as jitter. */
export const BACKOFF_JITTER = 0.2;

/** Base wait before the n-th consecutive retry (n from 0): 1, 1, 2, 4, 8, 16, then 30 s. */
export function backoffBase(attempt: number): number {
  const exponent = Math.max(0, attempt - 1);
  return Math.min(1000 * 2 ** exponent, BACKOFF_CAP_MS);
}

/**
 * Base wait plus a whole number of ms from 0 to floor(base × 0.2), both ends included.
 * `random` returns values in [0, 1); clamped so that a faulty 1 cannot exceed the bound.
 */
export function backoffWait(attempt: number, random: () => number = Math.random): number {
  const base = backoffBase(attempt);
  const maxJitter = Math.floor(base * BACKOFF_JITTER);
  const jitter = Math.min(Math.floor(random() * (maxJitter + 1)), maxJitter);
  return base + Math.max(0, jitter);
}
