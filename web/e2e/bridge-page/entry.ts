// The page side of the desktop bridge as one script, for pages that are not the
// application: the end-to-end tests' pages and the shell's real-window tests.
export { isDesktopRuntime } from '../../src/utils/helpers/desktop-shell';
export { meetingWindowOptions, openWindow } from '../../src/utils/helpers/open-window';
export { setAppBadge } from '../../src/utils/helpers/set-app-badge';
