import type { PersistentStorage } from 'apollo3-cache-persist';

/** Private mode and disabled storage throw on the mere access to `localStorage`. */
function storage(): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window.localStorage;
  } catch {
    return null;
  }
}

export function safeGetItem(key: string): string | null {
  try {
    return storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** Returns false when storage is missing, full or refuses the write. */
export function safeSetItem(key: string, value: string): boolean {
  try {
    const s = storage();
    if (!s) return false;
    s.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

export function safeRemoveItem(key: string): void {
  try {
    storage()?.removeItem(key);
  } catch {
    // Nothing to remove from a storage that cannot be reached.
  }
}

/** A persistor storage that never throws; a refused write is reported so persistence can stop. */
export function createSafeStorage(onWriteRefused: () => void): PersistentStorage<string> {
  return {
    getItem: (key) => safeGetItem(key),
    setItem: (key, value) => {
      if (!safeSetItem(key, value)) onWriteRefused();
    },
    removeItem: (key) => safeRemoveItem(key),
  };
}
