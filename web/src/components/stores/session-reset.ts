type Reset = () => void;

const resets = new Set<Reset>();

/**
 * Registers how a store forgets what belongs to the signed-in user and team; each store that
 * holds such state registers itself when its module loads. Returns the unregistration.
 */
export function registerSessionReset(reset: Reset): () => void {
  resets.add(reset);
  return () => {
    resets.delete(reset);
  };
}

/**
 * Puts every registered store back to its state before sign-in, so that the next account or
 * team never sees this one's dialogs, chats or selections. Called at sign-out and team switch;
 * one failing reset does not keep the others from running.
 */
export function resetSessionStores(): void {
  for (const reset of resets) {
    try {
      reset();
    } catch (error) {
      console.error('A store could not be reset:', error);
    }
  }
}
