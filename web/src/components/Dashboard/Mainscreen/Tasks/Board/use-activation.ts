import { useEffect, useRef, useState } from 'react';

/** How close to the visible area a column comes before it loads its tasks. */
export const ACTIVATION_MARGIN = '300px';

/**
 * False until the element comes within the margin of the visible area, then true for good;
 * without an observer (old engines, tests) at once.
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
      { rootMargin: ACTIVATION_MARGIN },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [active]);
  return { ref, active };
}
