import { useCallback } from 'react';
import { setAppBadge } from '../utils/helpers/set-app-badge';

export const APP_TITLE = 'Halvenrod - All in one platform for your team and your work';
/** Counts above this show as "+20" in the title; the badge always carries the exact count. */
export const TITLE_COUNT_CAP = 19;

const ICONS = {
  plain: {
    favicon: '/favicon.ico',
    favicon16: '/favicon-16x16.png',
    favicon32: '/favicon-32x32.png',
  },
  unread: {
    favicon: '/favicon2.ico',
    favicon16: '/favicon2-16x16.png',
    favicon32: '/favicon2-32x32.png',
  },
} as const;

export function unreadTitle(count: number): string {
  if (count <= 0) return APP_TITLE;
  return `(${count > TITLE_COUNT_CAP ? '+20' : count}) ${APP_TITLE}`;
}

/** Shows the unread total in the favicon, the page title and the desktop badge. */
export function setNotificationFavicon(count: number, doc: Document = document): void {
  const unread = Number.isFinite(count) && count > 0 ? Math.floor(count) : 0;
  const icons = unread > 0 ? ICONS.unread : ICONS.plain;
  for (const [id, href] of Object.entries(icons)) {
    const link = doc.getElementById(id);
    if (link instanceof HTMLLinkElement) link.href = href;
  }
  doc.title = unreadTitle(unread);
  void setAppBadge(unread);
}

export function useFaviconNotification(): { setNotificationFavicon: (count: number) => void } {
  const show = useCallback((count: number) => setNotificationFavicon(count), []);
  return { setNotificationFavicon: show };
}
