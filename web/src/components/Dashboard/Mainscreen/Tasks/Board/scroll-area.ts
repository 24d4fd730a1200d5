import { observeElementRect } from '@tanstack/react-virtual';
import { type RefObject, useEffect, useLayoutEffect, useState } from 'react';

const SCROLLING = /(auto|scroll|overlay)/;

/** The nearest element at or above `element` that scrolls vertically. */
export function scrollParentOf(element: Element | null): HTMLElement | null {
  for (let node = element; node; node = node.parentElement) {
    if (node instanceof HTMLElement && SCROLLING.test(getComputedStyle(node).overflowY)) {
      return node;
    }
  }
  return (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

/** Where `element` starts inside the scrolled content of `scroller`, in pixels. */
export function offsetWithin(element: Element, scroller: Element): number {
  return (
    element.getBoundingClientRect().top -
    scroller.getBoundingClientRect().top +
    scroller.scrollTop -
    scroller.clientTop
  );
}

/**
 * Follows where the element of `ref` starts inside the scrolled content of `scroller`: before
 * the first paint, and whenever the scroller or one of its children (the sections stacked
 * above, which also come and go or change places) changes size. While `frozen` it keeps the
 * last value: a section being reordered is moved by a transform that says nothing about where
 * it lies.
 */
export function useOffsetWithin(
  ref: RefObject<Element | null>,
  scroller: Element | null,
  frozen = false,
): number {
  const [offset, setOffset] = useState(0);

  useLayoutEffect(() => {
    const element = ref.current;
    if (!element || !scroller || frozen) return;
    setOffset(offsetWithin(element, scroller));
  }, [ref, scroller, frozen]);

  useEffect(() => {
    if (!scroller || frozen || typeof ResizeObserver === 'undefined') return;
    const measure = () => {
      const element = ref.current;
      if (element) setOffset(offsetWithin(element, scroller));
    };
    const sizes = new ResizeObserver(measure);
    const watch = () => {
      sizes.disconnect();
      sizes.observe(scroller);
      for (const child of Array.from(scroller.children)) sizes.observe(child);
    };
    watch();
    // A child added or moved is watched from then on; its first report measures again.
    const children = new MutationObserver(watch);
    children.observe(scroller, { childList: true });
    return () => {
      sizes.disconnect();
      children.disconnect();
    };
  }, [ref, scroller, frozen]);

  return offset;
}

/** How far outside the visible part of the scroll area a list still counts as in view. */
const NEAR_VIEW_MARGIN = '200px 0px';

/**
 * Whether the element of `ref` lies in or near the visible part of `scroller`; true until
 * told otherwise, and always true without an observer.
 */
export function useNearView(ref: RefObject<Element | null>, scroller: Element | null): boolean {
  const [near, setNear] = useState(true);
  useEffect(() => {
    const element = ref.current;
    if (!element || !scroller || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver(
      (entries) => {
        const entry = entries.at(-1);
        if (entry) setNear(entry.isIntersecting);
      },
      { root: scroller, rootMargin: NEAR_VIEW_MARGIN },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref, scroller]);
  return near;
}

/**
 * The virtualizer's view of its scroll area's size, except that an area reporting no height
 * (not laid out yet, or an engine without layout) counts as tall as the window: the tasks of
 * a first screen are drawn rather than none.
 */
export const observeRectOrWindow: typeof observeElementRect = (instance, callback) =>
  observeElementRect(instance, (rect) =>
    callback(rect.height > 0 ? rect : { width: rect.width, height: window.innerHeight }),
  );
