import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

const setAppBadge = vi.hoisted(() => vi.fn(() => Promise.resolve()));
vi.mock('../utils/helpers/set-app-badge', () => ({ setAppBadge }));

import { APP_TITLE, useFaviconNotification } from './use-favicon-notification';

function addIcon(id: string) {
  const link = document.createElement('link');
  link.id = id;
  link.rel = 'icon';
  document.head.append(link);
  return link;
}

const hrefs = () =>
  ['favicon', 'favicon16', 'favicon32'].map((id) => {
    const link = document.getElementById(id) as HTMLLinkElement | null;
    return link ? new URL(link.href).pathname : null;
  });

beforeEach(() => {
  document.head.innerHTML = '';
  document.title = 'before';
  setAppBadge.mockClear();
});

// What the build copies to the site's root.
const PUBLIC = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'public');

describe('useFaviconNotification', () => {
  const UNREAD_ICONS = ['/favicon2.ico', '/favicon2-16x16.png', '/favicon2-32x32.png'];
  const PLAIN_ICONS = ['/favicon.ico', '/favicon-16x16.png', '/favicon-32x32.png'];

  it('names only icons the application ships', () => {
    const missing = [...UNREAD_ICONS, ...PLAIN_ICONS].filter(
      (icon) => !existsSync(join(PUBLIC, icon)),
    );
    expect(missing).toEqual([]);
  });

  it.each([
    [0, APP_TITLE, PLAIN_ICONS, 0],
    [1, `(1) ${APP_TITLE}`, UNREAD_ICONS, 1],
    [19, `(19) ${APP_TITLE}`, UNREAD_ICONS, 19],
    [20, `(+20) ${APP_TITLE}`, UNREAD_ICONS, 20],
    [25, `(+20) ${APP_TITLE}`, UNREAD_ICONS, 25],
  ])('count %i: title, icons and badge', (count, title, icons, badge) => {
    ['favicon', 'favicon16', 'favicon32'].forEach(addIcon);
    const { result } = renderHook(() => useFaviconNotification());
    result.current.setNotificationFavicon(count);
    expect(document.title).toBe(title);
    expect(hrefs()).toEqual(icons);
    expect(setAppBadge).toHaveBeenLastCalledWith(badge);
  });

  it('restores the plain icons and title when the count drops to 0', () => {
    ['favicon', 'favicon16', 'favicon32'].forEach(addIcon);
    const { result } = renderHook(() => useFaviconNotification());
    result.current.setNotificationFavicon(3);
    result.current.setNotificationFavicon(0);
    expect([document.title, ...hrefs()]).toEqual([APP_TITLE, ...PLAIN_ICONS]);
  });

  it('skips a missing icon link and still sets the others, the title and the badge', () => {
    addIcon('favicon');
    addIcon('favicon32');
    const { result } = renderHook(() => useFaviconNotification());
    result.current.setNotificationFavicon(4);
    expect(hrefs()).toEqual(['/favicon2.ico', null, '/favicon2-32x32.png']);
    expect(document.title).toBe(`(4) ${APP_TITLE}`);
    expect(setAppBadge).toHaveBeenCalledWith(4);
  });
});
