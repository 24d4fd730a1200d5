import { isSpaceId } from '../../utils/routes/space-id';

const LIGHTWEIGHT_PREFIXES = ['/signup', '/mobile', '/meetingroom', '/share', '/doceditor'];

/** Pages that render as soon as the client exists, without the dashboard's data. */
export function isLightweightRoute(path: string): boolean {
  return (
    path === '/signin' ||
    path === '/redirect' ||
    LIGHTWEIGHT_PREFIXES.some((prefix) => path.startsWith(prefix))
  );
}

/** Paths whose readiness the dashboard's layout reports itself. */
export function isDashboardRoute(path: string): boolean {
  if (path === '/') return true;
  if (['/chats', '/doceditor', '/overview'].some((prefix) => path.startsWith(prefix))) return true;
  const first = path.split('/')[1] ?? '';
  return isSpaceId(first);
}

const PAGE_TITLES: ReadonlyArray<[(path: string) => boolean, string]> = [
  [(p) => p === '/signin', 'Sign In'],
  [(p) => p.startsWith('/signup/forgot'), 'Forgot Password'],
  [(p) => p.startsWith('/signup/recover'), 'Recover Password'],
  [(p) => p.startsWith('/signup/finish'), 'Signup Finish'],
  [(p) => p.startsWith('/signup/verify'), 'Verify Email'],
  [(p) => p.startsWith('/signup/invite'), 'Signup Invite'],
  [(p) => p.startsWith('/signup/user'), 'Signup User'],
  [(p) => p.startsWith('/meetingroom'), 'Meetingroom'],
  [(p) => p.startsWith('/share/media'), 'Share Media'],
  [(p) => p.startsWith('/share/doc'), 'Share Doc'],
  [(p) => p.startsWith('/doceditor'), 'Doc Editor'],
  [(p) => p === '/redirect' || p.startsWith('/mobile'), 'Redirect'],
];

/** The title a page view reports for a path. */
export function getPageTitle(path: string): string {
  return PAGE_TITLES.find(([matches]) => matches(path))?.[1] ?? 'Platform';
}
