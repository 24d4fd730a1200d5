export type DisplayMode = 'standalone' | 'browser';

/** "standalone" when the page runs as an installed web app. */
export function getDisplayMode(): DisplayMode {
  try {
    const nav = navigator as Navigator & { standalone?: boolean };
    if (nav.standalone === true) return 'standalone';
    if (window.matchMedia?.('(display-mode: standalone)').matches) return 'standalone';
  } catch {
    // A browser without media queries runs as a plain page.
  }
  return 'browser';
}

export function isPWA(): boolean {
  return getDisplayMode() === 'standalone';
}
