/** Local storage outlives the tab; session storage holds per-tab flags. */
export type StorageArea = 'local' | 'session';

/** Private modes and disabled storage throw on the mere access to the storage object. */
function reach(area: StorageArea): Storage | null {
  try {
    if (typeof window === 'undefined') return null;
    return area === 'local' ? window.localStorage : window.sessionStorage;
  } catch {
    return null;
  }
}

/** The stored value, or null when there is none or the storage cannot be reached. */
export function safeGetItem(key: string, area: StorageArea = 'local'): string | null {
  try {
    return reach(area)?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/**
 * Returns false when the storage is missing, full or refuses the write, or the value does not
 * read back: a caller that relies on a flag (the one reload per tab) must know it was kept.
 */
export function safeSetItem(key: string, value: string, area: StorageArea = 'local'): boolean {
  try {
    const storage = reach(area);
    if (!storage) return false;
    storage.setItem(key, value);
    return storage.getItem(key) === value;
  } catch {
    return false;
  }
}

export function safeRemoveItem(key: string, area: StorageArea = 'local'): void {
  try {
    reach(area)?.removeItem(key);
  } catch {
    // Nothing to remove from a storage that cannot be reached.
  }
}
