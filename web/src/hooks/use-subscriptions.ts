/**
 * Mounts every realtime subscription of the session, once, in the dashboard's layout.
 * Placeholder until the realtime hub lands: subscribes to nothing.
 */
export function useSubscriptions(): void {}
