import { Suspense, useEffect, useMemo } from 'react';
import type { ReactNode } from 'react';
import { Navigate, Route, Routes, matchRoutes, useLocation } from 'react-router';
import { useAnalytics } from '../../hooks/analytics/use-analytics';
import { getCookie } from '../../utils/helpers/get-cookie';
import {
  Dashboard,
  DocEditorPage,
  ForgotPassword,
  MeetingRoom,
  Redirect,
  ShareDoc,
  ShareMedia,
  Signin,
  SignupFinish,
  SignupInvite,
  SignupUser,
  UpdatePassword,
  VerifyEmail,
} from './pages';
import { isMobile } from '../../utils/helpers/detect-platform';
import { getPageTitle, isDashboardRoute } from './routes';

/** Signed in while the service's `user` cookie is present and not empty. */
export function isAuthenticated(): boolean {
  return Boolean(getCookie('user'));
}

/** Replaces the current entry, keeping the query string. */
function RedirectKeepingQuery({ to }: { to: string }) {
  const { search } = useLocation();
  return <Navigate to={{ pathname: to, search }} replace />;
}

/** The sign-in family: for visitors, and on phones for everyone. */
function SignedOutPage({ children }: { children: ReactNode }) {
  if (isAuthenticated() && !isMobile()) return <RedirectKeepingQuery to="/" />;
  return children;
}

function SignedInPage({ children }: { children: ReactNode }) {
  if (!isAuthenticated()) return <RedirectKeepingQuery to="/signin" />;
  return children;
}

function Home() {
  if (isMobile()) return <RedirectKeepingQuery to="/redirect" />;
  return <RedirectKeepingQuery to={isAuthenticated() ? '/overview' : '/signin'} />;
}

interface RouteRow {
  paths: string[];
  element: ReactNode;
}

function routeRows(onReady?: () => void): RouteRow[] {
  const dashboard = <Dashboard onReady={onReady} />;
  const signedOut = (page: ReactNode) => <SignedOutPage>{page}</SignedOutPage>;
  return [
    { paths: ['/signin'], element: signedOut(<Signin />) },
    { paths: ['/signup/forgot'], element: signedOut(<ForgotPassword />) },
    { paths: ['/signup/recover'], element: signedOut(<UpdatePassword />) },
    { paths: ['/signup/finish'], element: signedOut(<SignupFinish />) },
    { paths: ['/signup/verify'], element: signedOut(<VerifyEmail />) },
    { paths: ['/redirect', '/mobile', '/mobile/*'], element: <Redirect /> },
    { paths: ['/signup/invite/:project/:invited?'], element: <SignupInvite /> },
    {
      paths: [
        '/signup/user/p/:project/:invited?',
        '/signup/user/u/:user',
        '/signup/user/i/:invited',
        '/signup/user/',
      ],
      element: <SignupUser />,
    },
    { paths: ['/meetingroom/:meetingroom'], element: <MeetingRoom /> },
    { paths: ['/share/media/:fileId'], element: <ShareMedia /> },
    { paths: ['/share/doc/:docId'], element: <ShareDoc /> },
    { paths: ['/doceditor/:docId?'], element: <DocEditorPage /> },
    { paths: ['/chats/:chatid?'], element: dashboard },
    { paths: ['/:project/:category?/:id?/d/:id2'], element: dashboard },
    {
      paths: ['/:project/:category?/:id?/:id2?'],
      element: <SignedInPage>{dashboard}</SignedInPage>,
    },
    { paths: ['/'], element: <Home /> },
  ];
}

/** The first path of the table, in the table's order, that matches the address. */
export function firstMatchingPath(paths: readonly string[], pathname: string): string | undefined {
  return paths.find((path) => matchRoutes([{ path }], pathname) !== null);
}

/**
 * The route table: picks the page for the address and applies the sign-in guards. Rows are
 * tried in order, first match wins; the router's own ranking would prefer a deep dynamic row
 * to an earlier splat row ("/mobile/a/b" would reach the dashboard).
 */
export default function App({ onReady }: { onReady?: () => void }) {
  const location = useLocation();
  const { pathname } = location;
  const { sendVirtualPageview } = useAnalytics();

  useEffect(() => {
    // Dashboard paths report readiness once their layout has painted.
    if (!isDashboardRoute(pathname)) onReady?.();
    void sendVirtualPageview({ virtualPath: pathname, pageTitle: getPageTitle(pathname) });
  }, [pathname, onReady, sendVirtualPageview]);

  const rows = useMemo(() => routeRows(onReady), [onReady]);
  const path = firstMatchingPath(
    rows.flatMap((row) => row.paths),
    pathname,
  );
  const row = rows.find((candidate) => path !== undefined && candidate.paths.includes(path));
  return (
    <Suspense fallback={null}>
      <Routes location={location}>
        {row && path ? <Route path={path} element={row.element} /> : null}
      </Routes>
    </Suspense>
  );
}
