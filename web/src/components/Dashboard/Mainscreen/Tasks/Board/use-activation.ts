import { useEffect, useRef, useState } from 'react';

/** How close to the visible area a column comes before it loads its tasks. */
export const ACTIVATION_MARGIN = '300px';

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

/**
 * False until the element comes within the margin of the visible part of its scroll area,
 * then true for good; without an observer (old engines, tests) at once.
 */
export function useActivation<T extends Element>() {
  const ref = useRef<T | null>(null);
  const [active, setActive] = useState(() => typeof IntersectionObserver === 'undefined');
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
