import { useCallback, useEffect, useRef, useState } from 'react';

type Listener = (width: number) => void;

// One observer for every watched element: a long list of rows would otherwise make one each.
let observer: ResizeObserver | undefined;
const listeners = new Map<Element, Listener>();

function sharedObserver(): ResizeObserver | undefined {
  if (typeof ResizeObserver === 'undefined') return undefined;
  observer ??= new ResizeObserver((entries) => {
    for (const entry of entries) {
      // The whole width, padding and border included: a row's padding is part of its room.
      const width = entry.borderBoxSize?.[0]?.inlineSize ?? entry.contentRect.width;
      listeners.get(entry.target)?.(width);
    }
  });
  return observer;
}

/** How many of the ascending `breakpoints` a width reaches. */
export function widthStep(width: number, breakpoints: readonly number[]): number {
  let step = 0;
  while (step < breakpoints.length && width >= breakpoints[step]!) step += 1;
  return step;
}

export interface WidthStep<T extends Element> {
  /** Attach to the element whose width counts. */
  ref: (element: T | null) => void;
  /** How many of the breakpoints its width reaches; 0 until it has been measured. */
  step: number;
}

/**
 * Follows an element's outer width, and changes only when the width crosses one of the ascending
 * `breakpoints`, so that a resize re-renders the element only where its layout changes.
 */
export function useWidthStep<T extends Element = HTMLElement>(
  breakpoints: readonly number[],
): WidthStep<T> {
  const [element, setElement] = useState<T | null>(null);
  const [step, setStep] = useState(0);
  // React may render once more for a value it already holds; the step is compared here.
  const current = useRef(0);
  const ref = useCallback((node: T | null) => setElement(node), []);
  const key = breakpoints.join(',');

  useEffect(() => {
    const watcher = sharedObserver();
    if (!element || !watcher) return;
    const points = key.split(',').map(Number);
    listeners.set(element, (width) => {
      const next = widthStep(width, points);
      if (next === current.current) return;
      current.current = next;
      setStep(next);
    });
    watcher.observe(element);
    return () => {
      listeners.delete(element);
      watcher.unobserve(element);
    };
  }, [element, key]);

  return { ref, step };
}
