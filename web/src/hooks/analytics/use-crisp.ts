/** Loads the support chat for the dashboard's lifetime; the support chat is not wired in yet. */
export function useCrisp(): void {}
