import type { RefObject } from 'react';
import { useEffect, useLayoutEffect, useRef } from 'react';

/** Less than this many pixels left below the visible part asks for the next page. */
export const COLUMN_PAGE_THRESHOLD = 200;

export interface ColumnScrollPagingOptions {
  /** The board column's scroll area. */
  targetRef: RefObject<HTMLElement | null>;
  /** True while the column is open, has more and loads no page; it listens only then. */
  enabled: boolean;
  loadMore: () => unknown;
}

/**
 * Asks a board column for its next page as it is scrolled near its end, checking at most
 * once per animation frame however many scroll events the frame brings.
 */
export function useColumnScrollPaging({
  targetRef,
  enabled,
  loadMore,
}: ColumnScrollPagingOptions): void {
  const latest = useRef(loadMore);
  useLayoutEffect(() => {
    latest.current = loadMore;
  });

  useEffect(() => {
    const target = targetRef.current;
    if (!target || !enabled) return;
    let frame: number | undefined;
    const check = () => {
      frame = undefined;
      const left = target.scrollHeight - target.scrollTop - target.clientHeight;
      if (left < COLUMN_PAGE_THRESHOLD) void latest.current();
    };
    const onScroll = () => {
      frame ??= requestAnimationFrame(check);
    };
    target.addEventListener('scroll', onScroll, { passive: true });
    return () => {
      target.removeEventListener('scroll', onScroll);
      if (frame !== undefined) cancelAnimationFrame(frame);
    };
  }, [targetRef, enabled]);
}
