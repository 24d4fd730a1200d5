export interface CoverColors {
  background: string;
  text: string;
}

export const COVER_COLORS: Record<'light' | 'dark', CoverColors> = {
  dark: { background: '#0d1014', text: 'rgba(255,255,255,0.82)' },
  light: { background: '#f7f7f8', text: 'rgba(0,0,0,0.72)' },
};

/**
 * The splash follows the root's theme; before the theme is set it follows the stored dark-mode
 * mirror, and when even that cannot be read it stays dark.
 */
export function coverTheme(
  root: Element = document.documentElement,
  readDarkmode: () => string | null = () => window.localStorage.getItem('darkmode'),
): 'light' | 'dark' {
  const attribute = root.getAttribute('data-theme');
  if (attribute === 'dark' || attribute === 'light') return attribute;
  try {
    return readDarkmode() === 'true' ? 'dark' : 'light';
  } catch {
    return 'dark';
  }
}
