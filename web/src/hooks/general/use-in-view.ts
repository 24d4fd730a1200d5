import { useCallback, useEffect, useState } from 'react';

export interface InView<T extends Element> {
  /** Attach to the element to watch. */
  ref: (element: T | null) => void;
  /** True from the first time the element came near the viewport, for good. */
  inView: boolean;
}

/** Tells once whether an element has come within `rootMargin` of the viewport. */
export function useInView<T extends Element = HTMLElement>({
  rootMargin = '200px',
}: { rootMargin?: string } = {}): InView<T> {
  const [element, setElement] = useState<T | null>(null);
  const [inView, setInView] = useState(false);
  const ref = useCallback((node: T | null) => setElement(node), []);

  useEffect(() => {
    if (!element || inView || typeof IntersectionObserver === 'undefined') return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (!entries.some((entry) => entry.isIntersecting)) return;
        setInView(true);
        observer.disconnect();
      },
      { rootMargin },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [element, inView, rootMargin]);

  return { ref, inView };
}
