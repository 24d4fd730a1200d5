import { useLayoutEffect, useState } from 'react';
import type { RefObject } from 'react';

function declaredWidth(width: number | string | undefined): number | undefined {
  if (typeof width === 'number') return width;
  if (typeof width === 'string' && width.trim() !== '') {
    const n = Number.parseFloat(width);
    return Number.isFinite(n) ? n : undefined;
  }
  return undefined;
}

/**
 * The width an svg is drawn at: measured in the page (a caller's classes may resize it),
 * falling back to its declared width where nothing is laid out.
 */
export function useRenderedWidth(
  ref: RefObject<SVGSVGElement | null>,
  width: number | string | undefined,
): number | undefined {
  const fallback = declaredWidth(width);
  const [measured, setMeasured] = useState<number | undefined>(undefined);

  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    const read = () => {
      const w = el.getBoundingClientRect().width;
      setMeasured(w > 0 ? w : undefined);
    };
    read();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(read);
    observer.observe(el);
    return () => observer.disconnect();
  }, [ref]);

  return measured ?? fallback;
}
