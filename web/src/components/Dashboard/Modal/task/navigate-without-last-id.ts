import type { NavigateFunction } from 'react-router';

/**
 * Goes to the current address without its last two segments (`/space/tasks/list` to
 * `/space`), for a dialog opened on an item's own address.
 */
export function navigateWithoutLastId(
  navigate: NavigateFunction,
  pathname: string = window.location.pathname,
): void {
  const segments = pathname.split('/').filter(Boolean);
  void navigate(`/${segments.slice(0, -2).join('/')}`);
}
