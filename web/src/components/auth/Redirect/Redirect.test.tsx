import { StrictMode } from 'react';
import { act, cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { pageNavigation } from '../../../utils/helpers/page-navigation';
import { authSettings } from '../../../utils/startup/config';
import { Redirect } from '.';

const AGENTS = {
  desktop: 'Mozilla/5.0 (X11; Linux x86_64) Chrome/140.0',
  ios: 'Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) Safari/604.1',
  android: 'Mozilla/5.0 (Linux; Android 15; Pixel 9) Chrome/140.0 Mobile',
};

function Probe() {
  const location = useLocation();
  return <output data-testid="location">{location.pathname}</output>;
}

const LINK = 'halvenrod://login?token=t%2B1&email=a%40b.co';

function open(
  agent: keyof typeof AGENTS,
  path = '/redirect?token=t%2B1&email=a%40b.co',
  { strict = false } = {},
) {
  vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(AGENTS[agent]);
  const page = (
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/redirect" element={<Redirect />} />
        <Route path="*" element={<Probe />} />
      </Routes>
    </MemoryRouter>
  );
  return render(strict ? <StrictMode>{page}</StrictMode> : page);
}

let load: MockInstance<typeof pageNavigation.load>;
let hidden = false;

beforeEach(() => {
  vi.useFakeTimers();
  hidden = false;
  vi.spyOn(document, 'hidden', 'get').mockImplementation(() => hidden);
  load = vi.spyOn(pageNavigation, 'load').mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const frames = () => [...document.querySelectorAll('iframe')].map((f) => f.getAttribute('src'));

describe('Redirect', () => {
  it.each(['/redirect?token=t&email=e', '/redirect'])(
    'on a desktop goes on to "/" (%s)',
    (path) => {
      open('desktop', path);
      expect(screen.getByTestId('location').textContent).toBe('/');
      expect(load).not.toHaveBeenCalled();
    },
  );

  it('on iOS opens the app in a hidden frame for 1000 ms, then the App Store after 2500 ms', () => {
    open('ios');
    expect(frames()).toEqual(['halvenrod://login?token=t%2B1&email=a%40b.co']);
    act(() => void vi.advanceTimersByTime(1000));
    expect(frames()).toEqual([]);
    act(() => void vi.advanceTimersByTime(1499));
    expect(load).not.toHaveBeenCalled();
    act(() => void vi.advanceTimersByTime(1));
    expect(load).toHaveBeenCalledWith(authSettings.appStoreUrl);
    expect(screen.getByRole('button', { name: 'Download on App Store' })).toBeTruthy();
  });

  it('on Android navigates to the deep link, and without a token to the bare scheme', () => {
    open('android', '/redirect');
    expect(load.mock.calls).toEqual([['halvenrod://']]);
    act(() => void vi.advanceTimersByTime(2500));
    expect(load).toHaveBeenLastCalledWith(`market://details?id=${authSettings.androidAppId}`);
    expect(screen.getByRole('button', { name: 'Download on Google Play' })).toBeTruthy();
  });

  it.each([
    ['the window loses focus', () => window.dispatchEvent(new Event('blur'))],
    [
      'the page becomes hidden',
      () => {
        hidden = true;
        document.dispatchEvent(new Event('visibilitychange'));
        hidden = false;
      },
    ],
  ])('does not open the store when %s before 2500 ms', (_name, appOpens) => {
    open('android');
    act(() => void vi.advanceTimersByTime(2000));
    act(appOpens);
    act(() => void vi.advanceTimersByTime(1000));
    expect(load.mock.calls).toEqual([['halvenrod://login?token=t%2B1&email=a%40b.co']]);
  });

  describe('under StrictMode', () => {
    it('on iOS opens the app in one frame and the App Store once after 2500 ms', () => {
      open('ios', undefined, { strict: true });
      expect(frames()).toEqual([LINK]);
      act(() => void vi.advanceTimersByTime(2499));
      expect(load).not.toHaveBeenCalled();
      act(() => void vi.advanceTimersByTime(1));
      expect(load.mock.calls).toEqual([[authSettings.appStoreUrl]]);
      expect(frames()).toEqual([]);
    });

    it('on Android goes to the deep link once, then to the store once', () => {
      open('android', undefined, { strict: true });
      act(() => void vi.advanceTimersByTime(5000));
      expect(load.mock.calls).toEqual([
        [LINK],
        [`market://details?id=${authSettings.androidAppId}`],
      ]);
    });

    it('still leaves the store closed when the app takes the focus', () => {
      open('android', undefined, { strict: true });
      act(() => void window.dispatchEvent(new Event('blur')));
      act(() => void vi.advanceTimersByTime(3000));
      expect(load.mock.calls).toEqual([[LINK]]);
    });

    it('leaving the page before 2500 ms cancels the store', () => {
      const { unmount } = open('ios', undefined, { strict: true });
      unmount();
      act(() => void vi.advanceTimersByTime(3000));
      expect(load).not.toHaveBeenCalled();
    });
  });

  it('leaving the page before 2500 ms cancels the store', () => {
    const { unmount } = open('ios');
    unmount();
    act(() => void vi.advanceTimersByTime(3000));
    expect(load).not.toHaveBeenCalled();
  });
});
