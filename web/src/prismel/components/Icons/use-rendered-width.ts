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

type WidthListener = (width: number) => void;

const listeners = new WeakMap<Element, WidthListener>();
let shared: ResizeObserver | undefined;

// One observer for every icon: its first report comes with the page's own layout, so no icon
// forces one of its own while a long list of them mounts.
function observeWidth(el: Element, listener: WidthListener): () => void {
  shared ??= new ResizeObserver((entries) => {
    for (const entry of entries) {
      const width = entry.borderBoxSize?.[0]?.inlineSize ?? entry.contentRect.width;
      listeners.get(entry.target)?.(width);
    }
  });
  listeners.set(el, listener);
  shared.observe(el);
  return () => {
    listeners.delete(el);
    shared?.unobserve(el);
  };
}

/**
 * The width an svg is drawn at: measured in the page (a caller's classes may resize it),
 * falling back to its declared width where nothing is laid out or until it is measured.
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
    // The declared width measured is kept as none: the icon is not drawn again for it.
    const take = (w: number) => setMeasured(w > 0 && w !== fallback ? w : undefined);
    if (typeof ResizeObserver === 'undefined') {
      take(el.getBoundingClientRect().width);
      return;
    }
    return observeWidth(el, take);
  }, [ref, fallback]);

  return measured ?? fallback;
}
