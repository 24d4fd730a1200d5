import { afterEach, describe, expect, it, vi } from 'vitest';
import { safeGetItem, safeRemoveItem, safeSetItem, type StorageArea } from './safe-storage';

const AREAS: [StorageArea, 'localStorage' | 'sessionStorage'][] = [
  ['local', 'localStorage'],
  ['session', 'sessionStorage'],
];

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
  sessionStorage.clear();
});

describe.each(AREAS)('safe storage in the %s area', (area, global) => {
  const other = global === 'localStorage' ? sessionStorage : localStorage;

  it('writes, reads and removes in its own area only', () => {
    expect(safeSetItem('k', 'v', area)).toBe(true);
    expect(window[global].getItem('k')).toBe('v');
    expect(other.getItem('k')).toBeNull();
    expect(safeGetItem('k', area)).toBe('v');
    safeRemoveItem('k', area);
    expect(safeGetItem('k', area)).toBeNull();
  });

  it('answers nothing and never throws when the storage cannot even be reached', () => {
    vi.spyOn(window, global, 'get').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(safeGetItem('k', area)).toBeNull();
    expect(safeSetItem('k', 'v', area)).toBe(false);
    expect(() => safeRemoveItem('k', area)).not.toThrow();
  });

  it.each<[string, () => void]>([
    [
      'a full storage',
      () => {
        throw new DOMException('full', 'QuotaExceededError');
      },
    ],
    ['a write that is silently dropped', () => undefined],
  ])('reports %s as a refused write', (_, setItem) => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(setItem);
    expect(safeSetItem('k', 'v', area)).toBe(false);
    expect(window[global].getItem('k')).toBeNull();
  });

  it('answers null for a read the storage refuses', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(safeGetItem('k', area)).toBeNull();
  });
});

describe('the default area', () => {
  it('is local storage', () => {
    safeSetItem('k', 'v');
    expect(localStorage.getItem('k')).toBe('v');
    expect(sessionStorage.getItem('k')).toBeNull();
  });
});
