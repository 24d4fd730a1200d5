import { safeGetItem } from '../helpers/safe-storage';

export type ThemeName = 'light' | 'dark';
export const DARKMODE_KEY = 'darkmode';

/** The theme the page starts in: the sign-in pages are always light. */
export function startupTheme(path: string, storedDarkmode: string | null): ThemeName {
  if (path.startsWith('/signin') || path.startsWith('/signup')) return 'light';
  return storedDarkmode === 'true' ? 'dark' : 'light';
}

/** Sets `data-theme` before the first paint, from the local mirror of the dark-mode setting. */
export function initializeTheme(): ThemeName {
  const theme = startupTheme(window.location.pathname, safeGetItem(DARKMODE_KEY));
  document.documentElement.setAttribute('data-theme', theme);
  return theme;
}
