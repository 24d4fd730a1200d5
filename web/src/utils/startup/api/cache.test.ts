import { gql } from '@apollo/client';
import type { InMemoryCache } from '@apollo/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  CACHE_SNAPSHOT_KEY,
  SCHEMA_VERSION,
  SCHEMA_VERSION_KEY,
  SNAPSHOT_MAX_CHARS,
  createCacheWithPersistence,
  purgeCacheSnapshot,
} from './cache';

const USERS = gql`
  query Users {
    getUsers {
      id
      name
    }
  }
`;

function writeUser(cache: InMemoryCache, id: string, name = `user ${id}`) {
  cache.writeQuery({ query: USERS, data: { getUsers: [{ __typename: 'User', id, name }] } });
}

const snapshot = () => localStorage.getItem(CACHE_SNAPSHOT_KEY);
const OLD_SNAPSHOT = JSON.stringify({
  'User:old': { __typename: 'User', id: 'old', name: 'previous' },
});

function snapshotWrites(spy: { mock: { calls: [string, string][] } }) {
  return spy.mock.calls.filter(([key]) => key === CACHE_SNAPSHOT_KEY).length;
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
});

afterEach(async () => {
  await purgeCacheSnapshot();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('schema version at creation', () => {
  it.each([
    { stored: '4', purged: true },
    { stored: null, purged: true },
    { stored: '', purged: true },
    { stored: '50', purged: true },
    { stored: SCHEMA_VERSION, purged: false },
  ])('stored version $stored: snapshot purged = $purged', async ({ stored, purged }) => {
    if (stored !== null) localStorage.setItem(SCHEMA_VERSION_KEY, stored);
    localStorage.setItem(CACHE_SNAPSHOT_KEY, OLD_SNAPSHOT);
    await createCacheWithPersistence({ persist: true, debug: false });
    // The purge is done by the time creation resolves, before any screen reads.
    expect(snapshot()).toBe(purged ? null : OLD_SNAPSHOT);
    expect(localStorage.getItem(SCHEMA_VERSION_KEY)).toBe('5');
  });

  it('restores a current snapshot in the background, not before creation resolves', async () => {
    localStorage.setItem(SCHEMA_VERSION_KEY, '5');
    localStorage.setItem(CACHE_SNAPSHOT_KEY, OLD_SNAPSHOT);
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    expect(cache.extract()['User:old']).toBeUndefined();
    await vi.advanceTimersByTimeAsync(0);
    expect(cache.extract()['User:old']).toMatchObject({ name: 'previous' });
  });

  it('an unreadable snapshot leaves the cache empty and working', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    localStorage.setItem(SCHEMA_VERSION_KEY, '5');
    localStorage.setItem(CACHE_SNAPSHOT_KEY, '{not json');
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    await vi.advanceTimersByTimeAsync(0);
    expect(cache.extract()).toEqual({});
    writeUser(cache, 'u1');
    expect(cache.readQuery<{ getUsers: { id: string }[] }>({ query: USERS })?.getUsers[0]?.id).toBe(
      'u1',
    );
  });
});

describe('snapshot writes', () => {
  it('writes once per quiet second, restarting the timer on every write', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    writeUser(cache, 'u1');
    await vi.advanceTimersByTimeAsync(600);
    writeUser(cache, 'u2');
    await vi.advanceTimersByTimeAsync(600);
    writeUser(cache, 'u3');
    await vi.advanceTimersByTimeAsync(999);
    expect(snapshotWrites(setItem)).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(snapshotWrites(setItem)).toBe(1);
    expect(JSON.parse(snapshot() ?? '{}')).toHaveProperty(['User:u3', 'name'], 'user u3');
  });

  it('reads never trigger a write', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    writeUser(cache, 'u1');
    await vi.advanceTimersByTimeAsync(1000);
    cache.readQuery({ query: USERS });
    await vi.advanceTimersByTimeAsync(5000);
    expect(snapshotWrites(setItem)).toBe(1);
  });

  it.each([{ persist: false }, {}])(
    'persists nothing outside the installed app (%o)',
    async (options) => {
      const setItem = vi.spyOn(Storage.prototype, 'setItem');
      // jsdom has no matchMedia: the display mode is unknown, which is not the installed app.
      const cache = await createCacheWithPersistence({ ...options, debug: false });
      writeUser(cache, 'u1');
      await vi.advanceTimersByTimeAsync(5000);
      expect(setItem).not.toHaveBeenCalled();
    },
  );

  it('detects the installed app from the standalone display mode', async () => {
    vi.stubGlobal('matchMedia', (query: string) => ({
      matches: query === '(display-mode: standalone)',
    }));
    try {
      const cache = await createCacheWithPersistence({ debug: false });
      writeUser(cache, 'u1');
      await vi.advanceTimersByTimeAsync(1000);
      expect(snapshot()).toContain('User:u1');
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('size cap', () => {
  it.each([
    { chars: SNAPSHOT_MAX_CHARS - 200, kept: true },
    { chars: SNAPSHOT_MAX_CHARS + 1, kept: false },
  ])('a cache of about $chars characters: snapshot kept = $kept', async ({ chars, kept }) => {
    // jsdom's own quota is below 5 MiB; a roomy in-memory storage isolates the cap.
    const store = new Map<string, string>();
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation((k) => store.get(k) ?? null);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation((k, v) => void store.set(k, v));
    vi.spyOn(Storage.prototype, 'removeItem').mockImplementation((k) => void store.delete(k));
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    writeUser(cache, 'small');
    await vi.advanceTimersByTimeAsync(1000);
    expect(store.get(CACHE_SNAPSHOT_KEY)).toContain('User:small');

    writeUser(cache, 'big', '');
    const base = JSON.stringify(cache.extract()).length;
    writeUser(cache, 'big', 'x'.repeat(chars - base));
    expect(JSON.stringify(cache.extract())).toHaveLength(chars);
    await vi.advanceTimersByTimeAsync(1000);
    expect(store.has(CACHE_SNAPSHOT_KEY)).toBe(kept);

    // Once over the cap, nothing more is persisted in this page's life.
    cache.evict({ id: 'User:big' });
    writeUser(cache, 'later');
    await vi.advanceTimersByTimeAsync(1000);
    expect(store.has(CACHE_SNAPSHOT_KEY)).toBe(kept);
  });
});

describe('storage failures', () => {
  it('a storage that refuses writes stops persistence without throwing', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation((key) => {
      if (key === CACHE_SNAPSHOT_KEY) throw new DOMException('full', 'QuotaExceededError');
    });
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    writeUser(cache, 'u1');
    await vi.advanceTimersByTimeAsync(1000);
    writeUser(cache, 'u2');
    await vi.advanceTimersByTimeAsync(1000);
    expect(snapshotWrites(setItem)).toBe(1);
  });

  it('unreachable local storage leaves an in-memory cache', async () => {
    vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    writeUser(cache, 'u1');
    await vi.advanceTimersByTimeAsync(1000);
    expect(cache.readQuery<{ getUsers: { id: string }[] }>({ query: USERS })?.getUsers[0]?.id).toBe(
      'u1',
    );
    await expect(purgeCacheSnapshot()).resolves.toBeUndefined();
  });
});

describe('sign-out purge', () => {
  it.each([
    { label: 'after a write landed', waitBeforePurge: 1000 },
    { label: 'with a write still pending', waitBeforePurge: 500 },
  ])('removes the snapshot and persists nothing more ($label)', async ({ waitBeforePurge }) => {
    localStorage.setItem(SCHEMA_VERSION_KEY, '5');
    localStorage.setItem(CACHE_SNAPSHOT_KEY, OLD_SNAPSHOT);
    const cache = await createCacheWithPersistence({ persist: true, debug: false });
    await vi.advanceTimersByTimeAsync(0);
    writeUser(cache, 'u1');
    await vi.advanceTimersByTimeAsync(waitBeforePurge);
    await purgeCacheSnapshot();
    expect(snapshot()).toBeNull();
    writeUser(cache, 'u2');
    await vi.advanceTimersByTimeAsync(5000);
    expect(snapshot()).toBeNull();
  });

  it('removes a snapshot left by an earlier page even when this page does not persist', async () => {
    localStorage.setItem(CACHE_SNAPSHOT_KEY, OLD_SNAPSHOT);
    await createCacheWithPersistence({ persist: false, debug: false });
    await purgeCacheSnapshot();
    expect(snapshot()).toBeNull();
  });
});
