import type { RefObject } from 'react';
import { useCallback, useEffect, useLayoutEffect, useRef } from 'react';

/** A virtualised list's handle: it knows its scroll position and sizes. */
export interface VirtualListHandle {
  scrollOffset: number;
  viewportSize: number;
  scrollSize: number;
}

export type PaginateTarget = VirtualListHandle | HTMLElement;

export interface AutoPaginateOptions {
  targetRef: RefObject<PaginateTarget | null>;
  itemCount: number;
  hasMore: boolean;
  loading: boolean;
  loadMore: () => Promise<unknown>;
}

export interface AutoPaginate {
  /** Call from the list's scroll handler; a virtualised list passes its offset. */
  handleScroll: (offset?: number) => void;
}

/** How close to the end (px) the next page is asked for. */
export const PAGE_THRESHOLD = 400;
const FIRST_CHECK_MS = 100;
const CHECK_EVERY_MS = 300;
const MAX_CHECKS = 20;

interface Measure {
  offset: number;
  viewport: number;
  size: number;
}

function measure(target: PaginateTarget): Measure {
  if ('scrollSize' in target) {
    return { offset: target.scrollOffset, viewport: target.viewportSize, size: target.scrollSize };
  }
  return { offset: target.scrollTop, viewport: target.clientHeight, size: target.scrollHeight };
}

/**
 * Asks for the next page when the list is scrolled near its end, one request at a time, and
 * keeps asking while a short list does not fill its viewport (it cannot be scrolled then).
 */
export function useAutoPaginate({
  targetRef,
  itemCount,
  hasMore,
  loading,
  loadMore,
}: AutoPaginateOptions): AutoPaginate {
  const latest = useRef({ hasMore, loading, loadMore });
  useLayoutEffect(() => {
    latest.current = { hasMore, loading, loadMore };
  });
  const inFlight = useRef(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const frames = useRef(new Set<number>());
  const mounted = useRef(true);

  const afterFrame = useCallback((run: () => void) => {
    const id = requestAnimationFrame(() => {
      frames.current.delete(id);
      run();
    });
    frames.current.add(id);
  }, []);

  const request = useCallback(() => {
    if (inFlight.current) return;
    inFlight.current = true;
    let pending: Promise<unknown>;
    try {
      pending = latest.current.loadMore();
    } catch (error) {
      pending = Promise.reject(new Error('The next page could not be asked for', { cause: error }));
    }
    // Cleared a frame after the page settles, so the rows it added are on screen before the
    // next scroll event is judged; a failure clears it too, so a later scroll may ask again.
    void Promise.resolve(pending)
      .catch(() => undefined)
      .then(() => {
        if (mounted.current) afterFrame(() => (inFlight.current = false));
        else inFlight.current = false;
      });
  }, [afterFrame]);

  const startMeasuring = useCallback(() => {
    clearTimeout(timer.current);
    let checks = 0;
    const check = () => {
      const target = targetRef.current;
      const { hasMore: more, loading: busy } = latest.current;
      if (!more || busy || !target) return;
      const { viewport, size } = measure(target);
      if (size > viewport + PAGE_THRESHOLD || checks >= MAX_CHECKS) return;
      checks += 1;
      if (viewport > 0) request();
      timer.current = setTimeout(check, CHECK_EVERY_MS);
    };
    timer.current = setTimeout(check, FIRST_CHECK_MS);
  }, [request, targetRef]);

  useEffect(() => {
    if (hasMore && !loading) startMeasuring();
  }, [itemCount, hasMore, loading, startMeasuring]);

  useEffect(() => {
    const onResize = () => afterFrame(startMeasuring);
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, [afterFrame, startMeasuring]);

  useEffect(() => {
    mounted.current = true;
    const pendingFrames = frames.current;
    return () => {
      mounted.current = false;
      clearTimeout(timer.current);
      for (const id of pendingFrames) cancelAnimationFrame(id);
      pendingFrames.clear();
    };
  }, []);

  const handleScroll = useCallback(
    (offset?: number) => {
      const target = targetRef.current;
      const { hasMore: more, loading: busy } = latest.current;
      if (!target || !more || busy) return;
      const sizes = measure(target);
      const scrolled = offset ?? sizes.offset;
      if (scrolled + sizes.viewport >= sizes.size - PAGE_THRESHOLD) request();
    },
    [request, targetRef],
  );

  return { handleScroll };
}
