import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  ChunkLoadError,
  RELOAD_ATTEMPTED_KEY,
  handleChunkLoadErrors,
  isLazyChunkError,
  isStaleChunkError,
  lazyFailureAction,
  lazyWithRetry,
  pageControl,
} from './chunk-recovery';

const FETCH_MODULE = 'Failed to fetch dynamically imported module: https://x/assets/Signin-1.js';

describe('chunk-error classifier', () => {
  it.each([
    [FETCH_MODULE, true, true],
    ['Importing a module script failed.', true, true],
    ['error loading dynamically imported module: /a.js', true, true],
    ['TypeError: Failed to fetch', true, false],
    ['Loading chunk 42 failed.', true, false],
    ['CHUNK broken', true, false],
    ['Unexpected token <', false, false],
    ['x is not a function', false, false],
  ])('%s → lazy %s, page-wide %s', (message, lazy, stale) => {
    expect(isLazyChunkError(message)).toBe(lazy);
    expect(isStaleChunkError(message)).toBe(stale);
  });

  it.each([
    [new Error(FETCH_MODULE), 1, false, 'retry'],
    [new Error(FETCH_MODULE), 0, false, 'reload'],
    [new Error(FETCH_MODULE), 0, true, 'fail'],
    [new Error('Failed to fetch'), 2, true, 'retry'],
    [new TypeError('Cannot read properties of undefined'), 1, false, 'pass'],
    [new SyntaxError('Unexpected token'), 0, false, 'pass'],
    ['Loading chunk 3 failed', 0, false, 'reload'],
  ])('%s with %i retries left, reloaded %s → %s', (error, retriesLeft, reloaded, action) => {
    expect(lazyFailureAction(error, retriesLeft, reloaded)).toBe(action);
  });
});

describe('lazyWithRetry', () => {
  const module = { default: () => null };
  let reload: ReturnType<typeof vi.fn<() => void>>;
  let sleep: ReturnType<typeof vi.fn<(ms: number) => Promise<void>>>;
  const original = { ...pageControl };

  beforeEach(() => {
    sessionStorage.clear();
    reload = vi.fn<() => void>();
    sleep = vi.fn<(ms: number) => Promise<void>>(() => Promise.resolve());
    pageControl.reload = reload;
    pageControl.sleep = sleep;
    vi.spyOn(console, 'warn').mockImplementation(() => {});
  });
  afterEach(() => {
    Object.assign(pageControl, original);
    vi.restoreAllMocks();
  });

  function failing(times: number, message = FETCH_MODULE) {
    let calls = 0;
    return vi.fn(() =>
      ++calls <= times ? Promise.reject(new Error(message)) : Promise.resolve(module),
    );
  }

  it('loads after one failure, a second later, without reloading', async () => {
    const load = failing(1, 'Failed to fetch');
    await expect(lazyWithRetry(load)()).resolves.toBe(module);
    expect(load).toHaveBeenCalledTimes(2);
    expect(sleep).toHaveBeenCalledWith(1000);
    expect(reload).not.toHaveBeenCalled();
    expect(console.warn).toHaveBeenCalledWith(
      'Chunk loading failed, retrying... (1 attempts left)',
    );
  });

  it('reloads once after the retries and never settles', async () => {
    const load = failing(2);
    const settled = vi.fn();
    void lazyWithRetry(load)().then(settled, settled);
    await vi.waitFor(() => expect(reload).toHaveBeenCalledTimes(1));
    await Promise.resolve();
    expect(settled).not.toHaveBeenCalled();
    expect(sessionStorage.getItem(RELOAD_ATTEMPTED_KEY)).toBe('true');
  });

  it('after the one reload, a chunk that still fails reaches the boundary instead of reloading', async () => {
    const load = failing(Infinity);
    void lazyWithRetry(load)();
    await vi.waitFor(() => expect(reload).toHaveBeenCalledTimes(1));
    // The reloaded page runs the same import again.
    const again = lazyWithRetry(load)();
    await expect(again).rejects.toBeInstanceOf(ChunkLoadError);
    await expect(again).rejects.toThrow(FETCH_MODULE);
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it('clears the flag once the import that caused the reload loads, allowing a later reload', async () => {
    // Each reloaded page builds the same import again: same source text, new function.
    let chunkMissing = true;
    const importScreen = () => () =>
      chunkMissing ? Promise.reject(new Error(FETCH_MODULE)) : Promise.resolve(module);
    void lazyWithRetry(importScreen(), 0)();
    await vi.waitFor(() => expect(reload).toHaveBeenCalledTimes(1));

    // Another chunk loading leaves the flag: the failed one has not loaded yet.
    await lazyWithRetry(() => Promise.resolve(module))();
    expect(sessionStorage.getItem(RELOAD_ATTEMPTED_KEY)).toBe('true');

    chunkMissing = false;
    await expect(lazyWithRetry(importScreen(), 0)()).resolves.toBe(module);
    expect(sessionStorage.getItem(RELOAD_ATTEMPTED_KEY)).toBeNull();

    // The next deploy may reload once more.
    chunkMissing = true;
    void lazyWithRetry(importScreen(), 0)();
    await vi.waitFor(() => expect(reload).toHaveBeenCalledTimes(2));
  });

  it('passes an ordinary error on at once', async () => {
    const error = new TypeError('x is not a function');
    await expect(lazyWithRetry(() => Promise.reject(error))()).rejects.toBe(error);
    expect(sleep).not.toHaveBeenCalled();
    expect(reload).not.toHaveBeenCalled();
  });

  it('does not reload when the tab cannot remember the reload', async () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    await expect(lazyWithRetry(failing(5), 0)()).rejects.toBeInstanceOf(ChunkLoadError);
    expect(reload).not.toHaveBeenCalled();
  });
});

describe('handleChunkLoadErrors', () => {
  let reload: ReturnType<typeof vi.fn<() => void>>;
  let remove: () => void;
  const originalReload = pageControl.reload;

  beforeEach(() => {
    sessionStorage.clear();
    reload = vi.fn<() => void>();
    pageControl.reload = reload;
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    remove = handleChunkLoadErrors(window);
  });
  afterEach(() => {
    remove();
    pageControl.reload = originalReload;
    vi.restoreAllMocks();
  });

  function rejection(reason: unknown): Event {
    const event = new Event('unhandledrejection', { cancelable: true });
    Object.assign(event, { reason });
    return event;
  }

  it('reloads once for two stale-chunk errors before the page has loaded', () => {
    const first = new ErrorEvent('error', { message: FETCH_MODULE, cancelable: true });
    const second = rejection(new Error('Importing a module script failed.'));
    window.dispatchEvent(first);
    window.dispatchEvent(second);
    window.dispatchEvent(new Event('load'));
    window.dispatchEvent(new ErrorEvent('error', { message: FETCH_MODULE, cancelable: true }));
    expect(reload).toHaveBeenCalledTimes(1);
    expect(first.defaultPrevented && second.defaultPrevented).toBe(true);
    expect(console.warn).toHaveBeenCalledWith('Detected stale chunk. Reloading...');
  });

  it.each([
    [
      'a rejection with a plain text reason',
      rejection('error loading dynamically imported module: /x.js'),
      1,
    ],
    ['a "Failed to fetch" rejection', rejection(new TypeError('Failed to fetch')), 0],
    ['an ordinary error', new ErrorEvent('error', { message: 'boom', cancelable: true }), 0],
  ])('%s → %i reloads', (_name, event, reloads) => {
    window.dispatchEvent(event);
    expect(reload).toHaveBeenCalledTimes(reloads);
    expect(event.defaultPrevented).toBe(reloads === 1);
  });
});
