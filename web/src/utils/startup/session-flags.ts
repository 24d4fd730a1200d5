// Per-tab storage that never throws: private modes and disabled storage refuse even the access.
function sessionStore(): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window.sessionStorage;
  } catch {
    return null;
  }
}

export function sessionGet(key: string): string | null {
  try {
    return sessionStore()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** False when the value could not be stored. */
export function sessionSet(key: string, value: string): boolean {
  try {
    const store = sessionStore();
    if (!store) return false;
    store.setItem(key, value);
    return store.getItem(key) === value;
  } catch {
    return false;
  }
}

export function sessionRemove(key: string): void {
  try {
    sessionStore()?.removeItem(key);
  } catch {
    // Nothing stored where storage cannot be reached.
  }
}
