/**
 * How long a test waits for a lazily imported screen, dialog or page. Its first import
 * transforms its whole module graph, which takes seconds while every test worker does the
 * same. The unit tests' own time limit (vite.config.ts) is longer, so that a slow import
 * fails as this wait, not as a test that ran out of time.
 */
export const LAZY = { timeout: 15_000 };
