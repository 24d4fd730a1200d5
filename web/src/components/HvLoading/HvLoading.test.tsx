import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SCRAMBLE_FRAMES, cubicBezier, lerpColor, scrambleFrame } from './animation';
import { coverTheme } from './cover-theme';
import { MORPH_POINTS, interpolateShapes, resample } from './geometry';
import { HvLoading } from './HvLoading';
import { ICON_STATES } from './icons';
import { startSplashLoop } from './splash-loop';
import type { SplashView } from './splash-loop';

describe('scrambleFrame', () => {
  const first = () => 0; // always "A"
  it.each([
    ['Tasks', 1, 'AAAAA'],
    ['Tasks', 4, 'AAAAA'],
    ['Tasks', 5, 'TaAAA'],
    ['Tasks', 6, 'TasAA'],
    ['Tasks', 7, 'TaskA'],
    ['Tasks', 8, 'Tasks'],
    ['Tasks', 9, 'Tasks'],
    ['AI', 4, 'AA'],
    ['AI', 5, 'AA'],
    ['Halvenrod', 9, 'Halvenrod'],
    ['a b', 1, 'A A'],
    ['a b', 5, 'a A'],
  ])('%s at frame %i → %s', (target, frame, expected) => {
    expect(scrambleFrame(target, frame, first)).toBe(expected);
  });

  it('shows letters only at positions that are not final yet', () => {
    const last = () => 0.999999;
    expect(scrambleFrame('Docs', 1, last)).toBe('zzzz');
    for (let frame = 1; frame <= SCRAMBLE_FRAMES; frame++) {
      expect(scrambleFrame('Meets Now', frame, Math.random)).toMatch(/^[A-Za-z]{5} [A-Za-z]{3}$/);
    }
  });
});

describe('lerpColor', () => {
  it.each([
    ['#FCB504', '#0AC9EF', 0, 'rgb(252, 181, 4)'],
    ['#FCB504', '#0AC9EF', 1, 'rgb(10, 201, 239)'],
    ['#FCB504', '#0AC9EF', 0.5, 'rgb(131, 191, 122)'],
    ['#000000', '#ffffff', 0.25, 'rgb(64, 64, 64)'],
    ['#05D6A2', '#FD3F67', 0.1, 'rgb(30, 199, 156)'],
  ])('%s → %s at %f is %s', (from, to, t, expected) => {
    expect(lerpColor(from, to, t)).toBe(expected);
  });
});

describe('cubicBezier', () => {
  it('starts at 0, ends at 1 and eases in-out symmetrically', () => {
    const ease = cubicBezier(0.65, 0, 0.35, 1);
    expect(ease(0)).toBe(0);
    expect(ease(1)).toBe(1);
    expect(ease(0.5)).toBeCloseTo(0.5, 5);
    expect(ease(0.1)).toBeLessThan(0.05);
    expect(ease(0.9)).toBeGreaterThan(0.95);
  });
});

describe('morph outlines', () => {
  it.each(
    ICON_STATES.flatMap((s) => [
      [s.label, 'accent', s.accent] as const,
      [s.label, 'main', s.main] as const,
    ]),
  )('%s %s resamples into segments of at most 1 unit', (_label, _part, outline) => {
    const points = resample(outline, MORPH_POINTS);
    for (let i = 0; i < points.length; i++) {
      const [x1, y1] = points[i]!;
      const [x2, y2] = points[(i + 1) % points.length]!;
      expect(Math.hypot(x2 - x1, y2 - y1)).toBeLessThanOrEqual(1);
    }
  });

  it('starts on the first outline and ends on the second', () => {
    const [logo, tasks] = ICON_STATES;
    const morph = interpolateShapes(logo!.main, tasks!.main);
    const endPoints = (d: string) =>
      [...d.matchAll(/[ML](-?[\d.]+) (-?[\d.]+)/g)].map((m) => [Number(m[1]), Number(m[2])]);
    const start = endPoints(morph(0));
    const end = endPoints(morph(1));
    expect(start).toHaveLength(MORPH_POINTS);
    // The logo square spans 3..21, the task card 5..19 by 5.5..21.5.
    expect(Math.min(...start.map(([x]) => x!))).toBeCloseTo(3, 1);
    expect(Math.min(...end.map(([x]) => x!))).toBeCloseTo(5, 1);
    expect(Math.max(...end.map(([, y]) => y!))).toBeCloseTo(21.5, 1);
  });
});

describe('coverTheme', () => {
  function root(theme?: string) {
    const element = document.createElement('html');
    if (theme !== undefined) element.setAttribute('data-theme', theme);
    return element;
  }
  const throwing = () => {
    throw new DOMException('denied', 'SecurityError');
  };
  it.each([
    ['dark', () => 'false', 'dark'],
    ['light', () => 'true', 'light'],
    [undefined, () => 'true', 'dark'],
    [undefined, () => 'false', 'light'],
    [undefined, () => null, 'light'],
    [undefined, throwing, 'dark'],
  ])('attribute %s with stored value → %s', (attribute, read, expected) => {
    expect(coverTheme(root(attribute), read)).toBe(expected);
  });
});

function recordingView() {
  const calls: string[] = [];
  const view: SplashView = {
    setOverlay: (o) => calls.push(`overlay ${o}`),
    setShapesVisible: (o) => calls.push(`shapes ${o}`),
    setShapes: () => calls.push('path'),
    setFills: (a, m) => calls.push(`fill ${a} ${m}`),
    setLabel: (text, color) => calls.push(`label ${text} ${color}`),
    setDetails: (s, o) => calls.push(`details ${s?.label ?? '-'} ${o}`),
  };
  return { calls, view };
}

describe('startSplashLoop', () => {
  afterEach(() => vi.useRealTimers());

  it('holds the logo, then morphs into the tasks icon with a scrambled label', async () => {
    vi.useFakeTimers();
    const { calls, view } = recordingView();
    const stop = startSplashLoop(view, {
      states: ICON_STATES,
      textColor: 'black',
      random: () => 0,
    });
    expect(calls).toContain('label Halvenrod black');
    await vi.advanceTimersByTimeAsync(999);
    expect(calls.some((c) => c.startsWith('label Tasks'))).toBe(false);
    await vi.advanceTimersByTimeAsync(400);
    const labels = calls.filter((c) => c.startsWith('label ')).slice(1);
    expect(labels[0]).toBe('label Halvenrod #FCB504');
    expect(labels.slice(1, 10)).toEqual([
      'label AAAAA #FCB504',
      'label AAAAA #FCB504',
      'label AAAAA #FCB504',
      'label AAAAA #FCB504',
      'label TaAAA #FCB504',
      'label TasAA #FCB504',
      'label TaskA #FCB504',
      'label Tasks #FCB504',
      'label Tasks #FCB504',
    ]);
    expect(calls).toContain('overlay 0');
    expect(calls).toContain('details Tasks 1');
    stop();
  });

  it('stops every update when stopped mid-morph', async () => {
    vi.useFakeTimers();
    const { calls, view } = recordingView();
    const stop = startSplashLoop(view, { states: ICON_STATES, textColor: 'black' });
    await vi.advanceTimersByTimeAsync(1150);
    expect(calls.filter((c) => c === 'path').length).toBeGreaterThan(1);
    stop();
    const seen = calls.length;
    await vi.advanceTimersByTimeAsync(10_000);
    expect(calls).toHaveLength(seen);
  });
});

describe('HvLoading', () => {
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    document.documentElement.removeAttribute('data-theme');
  });

  it('covers the window in the dark colours when the root is dark', () => {
    document.documentElement.setAttribute('data-theme', 'dark');
    render(<HvLoading />);
    const cover = screen.getByTestId('hv-loading');
    expect(cover.getAttribute('data-theme-cover')).toBe('dark');
    expect(cover.style.getPropertyValue('--hv-cover-bg')).toBe('#0d1014');
  });

  it('lets clicks through while fading and reports the end of the fade once', () => {
    vi.useFakeTimers();
    const done = vi.fn();
    const { rerender } = render(<HvLoading onFadeOutComplete={done} />);
    const cover = screen.getByTestId('hv-loading');
    expect(cover.className).not.toContain('hv-loading--fading');
    rerender(<HvLoading fadeOut onFadeOutComplete={done} />);
    expect(cover.className).toContain('hv-loading--fading');
    fireEvent.transitionEnd(cover, { propertyName: 'opacity' });
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    expect(done).toHaveBeenCalledTimes(1);
  });

  it('ends the fade by its timer when no transition end arrives', () => {
    vi.useFakeTimers();
    const done = vi.fn();
    render(<HvLoading fadeOut onFadeOutComplete={done} />);
    act(() => {
      vi.advanceTimersByTime(300);
    });
    expect(done).not.toHaveBeenCalled();
    act(() => {
      vi.advanceTimersByTime(300);
    });
    expect(done).toHaveBeenCalledTimes(1);
  });
});
