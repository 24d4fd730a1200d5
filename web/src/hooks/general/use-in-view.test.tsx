import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useInView } from './use-in-view';

function Probe({ rootMargin }: { rootMargin?: string }) {
  const { ref, inView } = useInView<HTMLDivElement>(rootMargin ? { rootMargin } : {});
  return <div ref={ref} data-testid="probe" data-in-view={String(inView)} />;
}

interface FakeObserver {
  callback: IntersectionObserverCallback;
  options?: IntersectionObserverInit;
  observed: Element[];
  disconnected: boolean;
}

function installObserver() {
  const observers: FakeObserver[] = [];
  class Observer {
    record: FakeObserver;
    constructor(callback: IntersectionObserverCallback, options?: IntersectionObserverInit) {
      this.record = { callback, options, observed: [], disconnected: false };
      observers.push(this.record);
    }
    observe(element: Element) {
      this.record.observed.push(element);
    }
    disconnect() {
      this.record.disconnected = true;
    }
  }
  vi.stubGlobal('IntersectionObserver', Observer);
  const fire = (isIntersecting: boolean) =>
    act(() => {
      for (const observer of observers.filter((o) => !o.disconnected)) {
        const entries = observer.observed.map(
          (target) => ({ target, isIntersecting }) as IntersectionObserverEntry,
        );
        observer.callback(entries, {} as IntersectionObserver);
      }
    });
  return { observers, fire };
}

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe('useInView', () => {
  it('turns true on the first intersection, for good, and stops observing', () => {
    const { observers, fire } = installObserver();
    render(<Probe />);
    const probe = screen.getByTestId('probe');
    expect(observers[0]?.options?.rootMargin).toBe('200px');
    expect(observers[0]?.observed).toEqual([probe]);
    fire(false);
    expect(probe.dataset.inView).toBe('false');
    fire(true);
    expect(probe.dataset.inView).toBe('true');
    expect(observers.every((observer) => observer.disconnected)).toBe(true);
    fire(false);
    expect(probe.dataset.inView).toBe('true');
  });

  it('passes its margin on', () => {
    const { observers } = installObserver();
    render(<Probe rootMargin="0px" />);
    expect(observers[0]?.options?.rootMargin).toBe('0px');
  });

  it('stays false in a browser without intersection observers', () => {
    vi.stubGlobal('IntersectionObserver', undefined);
    render(<Probe />);
    expect(screen.getByTestId('probe').dataset.inView).toBe('false');
  });
});
