import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AutoPaginateOptions, VirtualListHandle } from './use-auto-paginate';
import { useAutoPaginate } from './use-auto-paginate';

const ROW = 50;
const VIEWPORT = 900;

/** A virtualised list of `rows` rows of 50 px in a 900 px viewport. */
function listOf(rows: number, viewport = VIEWPORT): VirtualListHandle {
  return { scrollOffset: 0, viewportSize: viewport, scrollSize: rows * ROW };
}

function setup(initialRows: number, pages: number, { fail = false, viewport = VIEWPORT } = {}) {
  const target = { current: listOf(initialRows, viewport) as VirtualListHandle | null };
  let rows = initialRows;
  let remaining = pages;
  let resolvePage: (() => void) | undefined;
  const loadMore = vi.fn(
    () =>
      new Promise<void>((resolve, reject) => {
        resolvePage = () => {
          if (fail) {
            reject(new Error('offline'));
            return;
          }
          rows += 5;
          remaining -= 1;
          target.current = { ...target.current!, scrollSize: rows * ROW };
          resolve();
        };
      }),
  );
  const props = (): AutoPaginateOptions => ({
    targetRef: target,
    itemCount: rows,
    hasMore: remaining > 0,
    loading: false,
    loadMore,
  });
  const hook = renderHook((p: AutoPaginateOptions) => useAutoPaginate(p), {
    initialProps: props(),
  });
  /** Lets the page arrive, then the frame after it, then re-renders with the new rows. */
  const deliver = async () => {
    await act(async () => {
      resolvePage?.();
      await Promise.resolve();
      await Promise.resolve();
      vi.advanceTimersByTime(20);
    });
    hook.rerender(props());
  };
  return { hook, loadMore, deliver, target, props };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('useAutoPaginate: filling a short list', () => {
  it('asks for pages until the content is 400 px taller than the viewport', async () => {
    // 5 rows (250 px) in 900 px: pages of 5 rows while the list is at most 1300 px tall.
    const { loadMore, deliver } = setup(5, 100);
    for (let page = 1; page <= 5; page += 1) {
      await act(() => vi.advanceTimersByTimeAsync(100));
      expect(loadMore).toHaveBeenCalledTimes(page);
      await deliver();
    }
    // 30 rows = 1500 px > 1300 px: no further page.
    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect(loadMore).toHaveBeenCalledTimes(5);
  });

  it('stops when nothing more is available', async () => {
    const { loadMore, deliver } = setup(5, 2);
    await act(() => vi.advanceTimersByTimeAsync(100));
    await deliver();
    await act(() => vi.advanceTimersByTimeAsync(100));
    await deliver();
    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect(loadMore).toHaveBeenCalledTimes(2);
  });

  it('gives up after 20 checks when pages do not make the list taller', async () => {
    const target = { current: listOf(1) };
    const loadMore = vi.fn(() => Promise.reject(new Error('offline')));
    renderHook(() =>
      useAutoPaginate({ targetRef: target, itemCount: 1, hasMore: true, loading: false, loadMore }),
    );
    await act(() => vi.advanceTimersByTimeAsync(100 + 18 * 300));
    expect(loadMore).toHaveBeenCalledTimes(19);
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(loadMore).toHaveBeenCalledTimes(20);
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(loadMore).toHaveBeenCalledTimes(20);
  });

  it('starts a new round of checks when the window is resized', async () => {
    const target = { current: listOf(1) };
    const loadMore = vi.fn(() => Promise.reject(new Error('offline')));
    renderHook(() =>
      useAutoPaginate({ targetRef: target, itemCount: 1, hasMore: true, loading: false, loadMore }),
    );
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(loadMore).toHaveBeenCalledTimes(20);
    window.dispatchEvent(new Event('resize'));
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(loadMore).toHaveBeenCalledTimes(40);
  });

  it('stops its timer when the list goes away', async () => {
    const target = { current: listOf(1) };
    const loadMore = vi.fn(() => Promise.resolve());
    const { unmount } = renderHook(() =>
      useAutoPaginate({ targetRef: target, itemCount: 1, hasMore: true, loading: false, loadMore }),
    );
    unmount();
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(loadMore).not.toHaveBeenCalled();
  });

  it('asks nothing while the viewport cannot be measured', async () => {
    const { loadMore } = setup(1, 100, { viewport: 0 });
    await act(() => vi.advanceTimersByTimeAsync(10_000));
    expect(loadMore).not.toHaveBeenCalled();
  });
});

describe('useAutoPaginate: scrolling', () => {
  it('requests one page, not several, while scrolling fast near the end', async () => {
    const { hook, loadMore, deliver, target } = setup(100, 100);
    // 100 rows: 5000 px; the end zone starts at 5000 - 400 - 900 = 3700 px scrolled.
    hook.result.current.handleScroll(3600);
    expect(loadMore).not.toHaveBeenCalled();
    for (const offset of [3700, 3750, 3800, 4000, 4100]) hook.result.current.handleScroll(offset);
    expect(loadMore).toHaveBeenCalledTimes(1);

    await deliver();
    target.current = { ...target.current!, scrollOffset: 4100 };
    hook.result.current.handleScroll();
    expect(loadMore).toHaveBeenCalledTimes(2);
  });

  it('clears the in-flight mark after a failure so the next scroll asks again', async () => {
    const { hook, loadMore, deliver } = setup(100, 100, { fail: true });
    hook.result.current.handleScroll(4100);
    hook.result.current.handleScroll(4100);
    expect(loadMore).toHaveBeenCalledTimes(1);
    await deliver();
    hook.result.current.handleScroll(4100);
    expect(loadMore).toHaveBeenCalledTimes(2);
  });

  it('does nothing while loading or without more pages or a target', () => {
    const { hook, loadMore, props, target } = setup(100, 1);
    hook.rerender({ ...props(), loading: true });
    hook.result.current.handleScroll(4900);
    hook.rerender({ ...props(), hasMore: false });
    hook.result.current.handleScroll(4900);
    hook.rerender(props());
    target.current = null;
    hook.result.current.handleScroll(4900);
    expect(loadMore).not.toHaveBeenCalled();
  });

  it('reads the scroll position of a plain scrolling element', () => {
    const element = document.createElement('div');
    Object.defineProperties(element, {
      clientHeight: { value: 500 },
      scrollHeight: { value: 2000 },
    });
    const loadMore = vi.fn(() => Promise.resolve());
    const { result } = renderHook(() =>
      useAutoPaginate({
        targetRef: { current: element },
        itemCount: 40,
        hasMore: true,
        loading: false,
        loadMore,
      }),
    );
    element.scrollTop = 1000;
    result.current.handleScroll();
    expect(loadMore).not.toHaveBeenCalled();
    element.scrollTop = 1100;
    result.current.handleScroll();
    expect(loadMore).toHaveBeenCalledTimes(1);
  });
});
