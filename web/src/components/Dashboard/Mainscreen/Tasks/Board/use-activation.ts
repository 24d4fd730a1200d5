import { useEffect, useLayoutEffect, useRef, useState } from 'react';

/** How close to the visible area a column comes before it loads its tasks, in pixels. */
const MARGIN_PX = 300;
export const ACTIVATION_MARGIN = `${MARGIN_PX}px`;

/**
 * The nearest ancestor that clips the element, through which it is seen: the board's own
 * scroll area. The margin of an observer on the page reaches past that clip only, so the
 * columns beyond the board's edge would load only once they were already in view.
 */
function clippingAncestor(element: Element): Element | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowX, overflowY } = getComputedStyle(node);
    if (overflowX !== 'visible' || overflowY !== 'visible') return node;
  }
  return null;
}

/** Whether the element lies within the margin of the part of `root` (or the window) in view. */
export function withinReach(element: Element, root: Element | null): boolean {
  const box = element.getBoundingClientRect();
  const view = root
    ? root.getBoundingClientRect()
    : { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight };
  return (
    box.right >= view.left - MARGIN_PX &&
    box.left <= view.right + MARGIN_PX &&
    box.bottom >= view.top - MARGIN_PX &&
    box.top <= view.bottom + MARGIN_PX
  );
}

/**
 * False until the element comes within the margin of the visible part of its scroll area,
 * then true for good; without an observer (old engines, tests) at once. An element already
 * within reach when it mounts is active before its first paint: the observer would answer
 * only after a frame drawn without its content.
 */
export function useActivation<T extends Element>() {
  const ref = useRef<T | null>(null);
  const [active, setActive] = useState(() => typeof IntersectionObserver === 'undefined');
  useLayoutEffect(() => {
    const element = ref.current;
    if (active || !element) return;
    if (withinReach(element, clippingAncestor(element))) setActive(true);
    // Only the mount is checked here; the observer follows every later change.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => {
    const element = ref.current;
    if (active || !element) return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) {
          setActive(true);
          observer.disconnect();
        }
      },
      { root: clippingAncestor(element), rootMargin: ACTIVATION_MARGIN },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [active]);
  return { ref, active };
}
