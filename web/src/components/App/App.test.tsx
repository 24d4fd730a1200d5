import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import App, { firstMatchingPath } from './App';
import { LAZY } from '../../test/lazy';

const sendVirtualPageview = vi.fn(() => Promise.resolve());
vi.mock('../../hooks/analytics/use-analytics', () => ({
  useAnalytics: () => ({ sendVirtualPageview, sendAuthEvent: vi.fn() }),
}));

// The signed-out pages have tests of their own; here only which page a path shows counts.
vi.mock('../auth/Signin', async () => (await import('../../test/route-pages')).namedPage('Signin'));
vi.mock('../auth/ForgotPassword', async () =>
  (await import('../../test/route-pages')).namedPage('ForgotPassword'),
);
vi.mock('../auth/UpdatePassword', async () =>
  (await import('../../test/route-pages')).namedPage('UpdatePassword'),
);
vi.mock('../auth/SignupFinish', async () =>
  (await import('../../test/route-pages')).namedPage('SignupFinish'),
);
vi.mock('../auth/VerifyEmail', async () =>
  (await import('../../test/route-pages')).namedPage('VerifyEmail'),
);
vi.mock('../auth/SignupInvite', async () =>
  (await import('../../test/route-pages')).namedPage('SignupInvite'),
);
vi.mock('../auth/SignupUser', async () =>
  (await import('../../test/route-pages')).namedPage('SignupUser'),
);
vi.mock('../auth/Redirect', async () =>
  (await import('../../test/route-pages')).namedPage('Redirect'),
);
// The dashboard needs the data client and the kit's providers; its own tests render it with them.
vi.mock('../Dashboard/Dashboard', async () =>
  (await import('../../test/route-pages')).namedReadyPage('Dashboard'),
);

const SPACE = '5f8a1c2b3d4e5f6a7b8c9d0e';
const PHONE = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile';
const DESKTOP = 'Mozilla/5.0 (X11; Linux x86_64) Chrome/131.0';

function Address() {
  const { pathname, search } = useLocation();
  return <output data-testid="address">{pathname + search}</output>;
}

function signIn(signedIn: boolean) {
  document.cookie = signedIn
    ? 'user=%7B%22id%22%3A%221%22%7D'
    : 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
}

async function open(path: string, onReady = vi.fn()) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <App onReady={onReady} />
      <Address />
    </MemoryRouter>,
  );
  // Let redirects run and lazy pages resolve.
  await act(async () => {
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
  return onReady;
}

// Pages load lazily; the first import of a page's module can take a while on a busy machine.
async function page(timeout = LAZY.timeout): Promise<string | null> {
  const main = await screen.findByRole('main', undefined, { timeout }).catch(() => null);
  return main?.getAttribute('data-page') ?? null;
}

beforeEach(() => sendVirtualPageview.mockClear());
afterEach(() => {
  cleanup();
  signIn(false);
  vi.restoreAllMocks();
});

describe('App routes', () => {
  // signed in, platform, path → page, final address
  it.each([
    [false, 'desktop', '/signin?a=1', 'Signin', '/signin?a=1'],
    [true, 'desktop', '/signin?a=1', 'Dashboard', '/overview?a=1'],
    [true, 'mobile', '/signin?a=1', 'Signin', '/signin?a=1'],
    [true, 'desktop', '/signup/verify?email=e', 'Dashboard', '/overview?email=e'],
    [true, 'mobile', '/signup/forgot', 'ForgotPassword', '/signup/forgot'],
    [false, 'desktop', '/signup/recover', 'UpdatePassword', '/signup/recover'],
    [false, 'desktop', '/signup/finish', 'SignupFinish', '/signup/finish'],
    [false, 'desktop', '/', 'Signin', '/signin'],
    [true, 'desktop', '/?x=2', 'Dashboard', '/overview?x=2'],
    [true, 'mobile', '/?x=2', 'Redirect', '/redirect?x=2'],
    [false, 'mobile', '/', 'Redirect', '/redirect'],
    [false, 'desktop', `/${SPACE}/tasks?a=1`, 'Signin', '/signin?a=1'],
    [true, 'desktop', `/${SPACE}/tasks?a=1`, 'Dashboard', `/${SPACE}/tasks?a=1`],
    [false, 'desktop', '/overview', 'Signin', '/signin'],
    [false, 'mobile', `/${SPACE}/docs/1/2`, 'Signin', '/signin'],
    [false, 'desktop', '/chats', 'Dashboard', '/chats'],
    [false, 'desktop', '/chats/abc', 'Dashboard', '/chats/abc'],
    [false, 'desktop', `/${SPACE}/docs/d/9`, 'Dashboard', `/${SPACE}/docs/d/9`],
    [false, 'desktop', `/${SPACE}/docs/7/d/9`, 'Dashboard', `/${SPACE}/docs/7/d/9`],
    [true, 'desktop', '/something', 'Dashboard', '/something'],
    [false, 'desktop', '/redirect', 'Redirect', '/redirect'],
    [true, 'desktop', '/mobile', 'Redirect', '/mobile'],
    [false, 'desktop', '/mobile/open/x', 'Redirect', '/mobile/open/x'],
    [true, 'desktop', '/signup/invite/p1', 'SignupInvite', '/signup/invite/p1'],
    [false, 'desktop', '/signup/invite/p1/u2', 'SignupInvite', '/signup/invite/p1/u2'],
    [false, 'desktop', '/signup/user/', 'SignupUser', '/signup/user/'],
    [false, 'desktop', '/signup/user/p/p1', 'SignupUser', '/signup/user/p/p1'],
    [false, 'desktop', '/signup/user/u/u1', 'SignupUser', '/signup/user/u/u1'],
    [true, 'mobile', '/signup/user/i/i1', 'SignupUser', '/signup/user/i/i1'],
    [false, 'desktop', '/meetingroom/r1', 'MeetingRoom', '/meetingroom/r1'],
    [false, 'mobile', '/share/media/f1', 'ShareMedia', '/share/media/f1'],
    [false, 'desktop', '/share/doc/d1', 'ShareDoc', '/share/doc/d1'],
    [false, 'desktop', '/doceditor', 'DocEditorPage', '/doceditor'],
    [false, 'desktop', '/doceditor/d1', 'DocEditorPage', '/doceditor/d1'],
    [true, 'desktop', '/a/b/c/x/e', null, '/a/b/c/x/e'],
    [false, 'desktop', '/a/b/c/x/e', null, '/a/b/c/x/e'],
  ] as const)(
    'signed in %s, %s, %s → %s at %s',
    async (signedIn, platform, path, expected, address) => {
      signIn(signedIn);
      vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(
        platform === 'mobile' ? PHONE : DESKTOP,
      );
      await open(path);
      await waitFor(() => expect(screen.getByTestId('address').textContent).toBe(address), LAZY);
      expect(await page(expected === null ? 1000 : LAZY.timeout)).toBe(expected);
    },
  );

  it('treats an empty user cookie as signed out', async () => {
    document.cookie = 'superuser=x';
    document.cookie = 'user=';
    await open('/overview?a=1');
    await waitFor(() => expect(screen.getByTestId('address').textContent).toBe('/signin?a=1'));
    document.cookie = 'superuser=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
  });

  it('reports a page view with its title for each address it lands on', async () => {
    await open('/signin?a=1');
    expect(sendVirtualPageview).toHaveBeenLastCalledWith({
      virtualPath: '/signin',
      pageTitle: 'Sign In',
    });
  });

  it.each([
    [false, '/signin'],
    [false, '/share/doc/1'],
    [true, '/something'],
    [true, '/a/b/c/x/e'],
    [false, '/a/b/c/x/e'],
  ])(
    'signed in %s: %s is not a dashboard path and reports readiness at once',
    async (signedIn, path) => {
      signIn(signedIn);
      const onReady = await open(path);
      expect(onReady).toHaveBeenCalled();
    },
  );

  it.each(['/overview', '/chats', `/${SPACE}/tasks`])(
    'on %s readiness comes from the dashboard after its first commit',
    async (path) => {
      signIn(true);
      const dashboardOnScreen: boolean[] = [];
      const onReady = vi.fn(() => {
        dashboardOnScreen.push(document.querySelector('[data-page="Dashboard"]') !== null);
      });
      await open(path, onReady);
      await waitFor(() => expect(onReady).toHaveBeenCalled());
      expect(dashboardOnScreen).toEqual([true]);
    },
  );
});

describe('firstMatchingPath', () => {
  it.each([
    ['/mobile/open/x', '/mobile/*'],
    ['/mobile/a/d/b', '/mobile/*'],
    ['/x/d/y', '/:project/:category?/:id?/d/:id2'],
    ['/x/tasks/1/2', '/:project/:category?/:id?/:id2?'],
    ['/a/b/c/d/e', '/:project/:category?/:id?/d/:id2'],
    ['/a/b/c/x/e', undefined],
  ])('%s → %s', (pathname, expected) => {
    expect(
      firstMatchingPath(
        ['/mobile/*', '/:project/:category?/:id?/d/:id2', '/:project/:category?/:id?/:id2?'],
        pathname,
      ),
    ).toBe(expected);
  });
});
