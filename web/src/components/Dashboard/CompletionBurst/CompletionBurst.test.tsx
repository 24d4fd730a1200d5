import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useCelebration } from '../../stores/use-celebration';
import { BURST_MS, CompletionBurst } from './CompletionBurst';

vi.mock('../../../utils/helpers/sounds', () => ({ chime: vi.fn() }));

function preferReducedMotion(reduce: boolean) {
  vi.stubGlobal(
    'matchMedia',
    (query: string) =>
      ({
        matches: reduce && query.includes('prefers-reduced-motion'),
        media: query,
        addEventListener: () => undefined,
        removeEventListener: () => undefined,
        addListener: () => undefined,
        removeListener: () => undefined,
      }) as unknown as MediaQueryList,
  );
}

function pointer(type: 'pointerdown' | 'pointerup', x: number, y: number) {
  const event = new MouseEvent(type, { clientX: x, clientY: y, bubbles: true });
  document.body.dispatchEvent(event);
}

beforeEach(() => {
  vi.useFakeTimers();
  useCelebration.setState({ burst: undefined });
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('CompletionBurst', () => {
  it('bursts where the pointer was released, above dialogs, and is dismissed after 560 ms', () => {
    preferReducedMotion(false);
    render(<CompletionBurst />);
    pointer('pointerdown', 10, 20);
    pointer('pointerup', 300, 200);
    act(() => useCelebration.getState().celebrate());

    const layer = screen.getByTestId('completion-burst');
    expect(layer.className).toContain('z-[6000]');
    expect(layer.className).toContain('pointer-events-none');
    const ring = layer.firstElementChild as HTMLElement;
    expect(ring.style.left).toBe('289px');
    expect(ring.style.top).toBe('189px');

    act(() => {
      vi.advanceTimersByTime(BURST_MS - 1);
    });
    expect(screen.queryByTestId('completion-burst')).not.toBeNull();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(screen.queryByTestId('completion-burst')).toBeNull();
    expect(useCelebration.getState().burst).toBeUndefined();
  });

  it('draws nothing under reduced motion, and still dismisses the burst', () => {
    preferReducedMotion(true);
    render(<CompletionBurst />);
    act(() => useCelebration.getState().celebrate());
    expect(useCelebration.getState().burst).toBeDefined();
    expect(screen.queryByTestId('completion-burst')).toBeNull();
    act(() => {
      vi.advanceTimersByTime(BURST_MS);
    });
    expect(useCelebration.getState().burst).toBeUndefined();
  });

  it('keeps a second burst its own 560 ms', () => {
    preferReducedMotion(false);
    render(<CompletionBurst />);
    act(() => useCelebration.getState().celebrate());
    act(() => {
      vi.advanceTimersByTime(400);
    });
    vi.setSystemTime(Date.now() + 1);
    act(() => useCelebration.getState().celebrate());
    act(() => {
      vi.advanceTimersByTime(400);
    });
    expect(screen.queryByTestId('completion-burst')).not.toBeNull();
    act(() => {
      vi.advanceTimersByTime(160);
    });
    expect(screen.queryByTestId('completion-burst')).toBeNull();
  });
});
