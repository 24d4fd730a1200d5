/** Starts the tag manager; this build loads no vendor script, so it does nothing yet. */
export function initializeAnalytics(): void {}
