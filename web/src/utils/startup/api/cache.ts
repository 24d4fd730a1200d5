import { InMemoryCache } from '@apollo/client';
import { CachePersistor } from 'apollo3-cache-persist';
import type { PersistentStorage } from 'apollo3-cache-persist';
import { createTypePolicies } from './field-policies';
import { safeGetItem, safeRemoveItem, safeSetItem } from '../../helpers/safe-storage';

/** Raise whenever field policies or selections change in a way an old snapshot could contradict. */
export const SCHEMA_VERSION = '5';
export const SCHEMA_VERSION_KEY = 'halvenrod-cache-schema-version';
export const CACHE_SNAPSHOT_KEY = 'halvenrod-cache-snapshot';
export const SNAPSHOT_DEBOUNCE_MS = 1000;
export const SNAPSHOT_MAX_CHARS = 5 * 1024 * 1024;

/** The normalized cache with the root query's list policies, in memory only. */
export function createCache(): InMemoryCache {
  return new InMemoryCache({ typePolicies: createTypePolicies() });
}

/** The installed app runs in the standalone display mode; browsers tabs and the shell do not. */
export function isInstalledApp(): boolean {
  try {
    return typeof window !== 'undefined' && window.matchMedia('(display-mode: standalone)').matches;
  } catch {
    return false;
  }
}

/** A persistor storage that never throws; a refused write is reported so persistence can stop. */
function createSafeStorage(onWriteRefused: () => void): PersistentStorage<string> {
  return {
    getItem: (key) => safeGetItem(key),
    setItem: (key, value) => {
      if (!safeSetItem(key, value)) onWriteRefused();
    },
    removeItem: (key) => safeRemoveItem(key),
  };
}

let activePersistor: CachePersistor<unknown> | null = null;

export interface CachePersistenceOptions {
  /** Whether to keep a snapshot; defaults to the standalone display mode. */
  persist?: boolean;
  /** Log the persistor's actions; defaults to development builds. */
  debug?: boolean;
}

/**
 * Builds the page's cache and, in the installed app, keeps a snapshot of it in local storage.
 * Resolves once a stale snapshot is purged; restoring a current one runs in the background.
 */
export async function createCacheWithPersistence(
  options: CachePersistenceOptions = {},
): Promise<InMemoryCache> {
  const cache = createCache();
  const persist = options.persist ?? isInstalledApp();
  if (!persist) return cache;
  try {
    let persistor: CachePersistor<unknown> | null = null;
    // A full or refusing storage ends persistence instead of failing every write.
    const storage = createSafeStorage(() => persistor?.pause());
    persistor = new CachePersistor<unknown>({
      cache,
      storage,
      key: CACHE_SNAPSHOT_KEY,
      trigger: 'write',
      debounce: SNAPSHOT_DEBOUNCE_MS,
      maxSize: SNAPSHOT_MAX_CHARS,
      debug: options.debug ?? import.meta.env.DEV,
    });
    activePersistor = persistor;
    if (safeGetItem(SCHEMA_VERSION_KEY) === SCHEMA_VERSION) {
      const restoring = persistor;
      setTimeout(() => {
        restoring.restore().catch((error: unknown) => {
          // An unreadable snapshot leaves the cache empty; the network fills it.
          console.warn('Cache snapshot could not be restored:', error);
        });
      }, 0);
    } else {
      await persistor.purge();
      safeSetItem(SCHEMA_VERSION_KEY, SCHEMA_VERSION);
    }
  } catch (error) {
    console.error('Cache persistence failed, continuing without cache:', error);
  }
  return cache;
}

/**
 * Removes the stored snapshot and stops persisting, so the next account on this machine never
 * reads the previous user's data; a pending debounced write would otherwise bring it back.
 */
export async function purgeCacheSnapshot(): Promise<void> {
  const persistor = activePersistor;
  activePersistor = null;
  if (persistor) {
    persistor.pause();
    try {
      await persistor.purge();
    } catch {
      // The direct removal below covers a persistor that failed.
    }
  }
  safeRemoveItem(CACHE_SNAPSHOT_KEY);
}
