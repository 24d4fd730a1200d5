import { afterEach, describe, expect, it, vi } from 'vitest';
import { getDisplayMode, isPWA } from './display-mode';
import { polyfillRequestIdleCallback, silenceConsoleLog } from './polyfills';
import { initializeTheme, startupTheme } from './theme';

describe('startupTheme', () => {
  it.each([
    ['/signin', 'true', 'light'],
    ['/signup/verify', 'true', 'light'],
    ['/signupx', 'true', 'light'],
    ['/overview', 'true', 'dark'],
    ['/', 'true', 'dark'],
    ['/overview', 'false', 'light'],
    ['/overview', 'TRUE', 'light'],
    ['/overview', '1', 'light'],
    ['/overview', null, 'light'],
  ])('%s with darkmode %s → %s', (path, stored, theme) => {
    expect(startupTheme(path, stored)).toBe(theme);
  });
});

describe('initializeTheme', () => {
  afterEach(() => {
    vi.restoreAllMocks();
    localStorage.clear();
    window.history.replaceState(null, '', '/');
  });

  it('sets the root attribute from the stored setting', () => {
    localStorage.setItem('darkmode', 'true');
    window.history.replaceState(null, '', '/overview');
    expect(initializeTheme()).toBe('dark');
    expect(document.documentElement.getAttribute('data-theme')).toBe('dark');
  });

  it('starts light when local storage throws', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    window.history.replaceState(null, '', '/overview');
    expect(initializeTheme()).toBe('light');
  });
});

describe('polyfillRequestIdleCallback', () => {
  afterEach(() => vi.useRealTimers());

  function bareWindow() {
    return {
      setTimeout: (fn: () => void, ms: number) => setTimeout(fn, ms),
      clearTimeout: (id: number) => clearTimeout(id),
    } as unknown as Window;
  }

  it('runs the callback after 1 ms with a deadline that counts down to 0', () => {
    vi.useFakeTimers();
    const target = bareWindow();
    polyfillRequestIdleCallback(target);
    const deadlines: IdleDeadline[] = [];
    target.requestIdleCallback((deadline) => deadlines.push(deadline));
    vi.advanceTimersByTime(0);
    expect(deadlines).toHaveLength(0);
    vi.advanceTimersByTime(1);
    const [deadline] = deadlines;
    expect(deadline?.didTimeout).toBe(false);
    expect(deadline?.timeRemaining()).toBe(49);
    vi.advanceTimersByTime(100);
    expect(deadline?.timeRemaining()).toBe(0);
  });

  it('cancels a pending callback and keeps a native one', () => {
    vi.useFakeTimers();
    const target = bareWindow();
    polyfillRequestIdleCallback(target);
    const callback = vi.fn();
    target.cancelIdleCallback(target.requestIdleCallback(callback));
    vi.advanceTimersByTime(10);
    expect(callback).not.toHaveBeenCalled();

    const native = vi.fn();
    const withNative = { requestIdleCallback: native };
    polyfillRequestIdleCallback(withNative as unknown as Window);
    expect(withNative.requestIdleCallback).toBe(native);
  });
});

describe('getDisplayMode', () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    [false, false, 'browser'],
    [true, false, 'standalone'],
    [false, true, 'standalone'],
  ])('navigator.standalone %s, media query %s → %s', (standalone, matches, mode) => {
    vi.stubGlobal('navigator', { ...navigator, standalone });
    vi.stubGlobal('matchMedia', (query: string) => ({
      matches: matches && query === '(display-mode: standalone)',
    }));
    expect(getDisplayMode()).toBe(mode);
    expect(isPWA()).toBe(mode === 'standalone');
  });
});

describe('silenceConsoleLog', () => {
  const original = console.log;
  afterEach(() => {
    console.log = original;
  });

  it.each([
    [false, true],
    [true, false],
  ])('in development %s silences log output: %s', (development, silenced) => {
    const log = vi.fn();
    console.log = log;
    silenceConsoleLog(development);
    console.log('hello');
    expect(log).toHaveBeenCalledTimes(silenced ? 0 : 1);
  });
});
