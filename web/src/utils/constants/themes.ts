/** One sidebar colour theme: the rail's gradient and the panel's light and dark backgrounds. */
export interface SidebarTheme {
  name: string;
  main: string;
  gradientFrom: string;
  gradientTo: string;
  hover: string;
  active: string;
  secondaryLight: string;
  secondaryDark: string;
  secondaryHoverLight: string;
  secondaryHoverDark: string;
}

const HOVER = 'rgba(255, 255, 255, 0.15)';
const ACTIVE = 'rgba(255, 255, 255, 0.25)';

function theme(
  name: string,
  main: string,
  gradientTo: string,
  [secondaryLight, secondaryDark, secondaryHoverLight, secondaryHoverDark]: [
    string,
    string,
    string,
    string,
  ],
): SidebarTheme {
  return {
    name,
    main,
    gradientFrom: main,
    gradientTo,
    hover: HOVER,
    active: ACTIVE,
    secondaryLight,
    secondaryDark,
    secondaryHoverLight,
    secondaryHoverDark,
  };
}

export const SIDEBAR_THEMES = {
  default: theme('Stone Grey', '#3F3F46', '#52525B', ['#FAFAFA', '#27272A', '#F4F4F5', '#3F3F46']),
  indigo: theme('Midnight Indigo', '#1E1B4B', '#312E81', [
    '#EEF2FF',
    '#141233',
    '#E0E7FF',
    '#1E1B4B',
  ]),
  emerald: theme('Deep Emerald', '#064E3B', '#047857', [
    '#ECFDF5',
    '#043629',
    '#D1FAE5',
    '#064E3B',
  ]),
  plum: theme('Royal Plum', '#2E1065', '#581C87', ['#F5F3FF', '#1E0B42', '#EDE9FE', '#2E1065']),
  slate: theme('Slate Ocean', '#0F172A', '#1E293B', ['#F1F5F9', '#020617', '#E2E8F0', '#0F172A']),
  crimson: theme('Dark Crimson', '#450A0A', '#7F1D1D', [
    '#FEF2F2',
    '#2D0606',
    '#FECACA',
    '#450A0A',
  ]),
  teal: theme('Charcoal Teal', '#134E4A', '#0F766E', ['#F0FDFA', '#0D3331', '#CCFBF1', '#134E4A']),
  rose: theme('Rose Blush', '#9D174D', '#BE185D', ['#FDF2F8', '#6B0F35', '#FCE7F3', '#9D174D']),
} as const satisfies Record<string, SidebarTheme>;

export type SidebarThemeKey = keyof typeof SIDEBAR_THEMES;

export interface SidebarThemeColors {
  main: string;
  gradientFrom: string;
  gradientTo: string;
  hover: string;
  active: string;
  secondary: string;
  secondaryHover: string;
  iconColor: 'primaryText' | 'secondaryText';
}

function isThemeKey(key: string): key is SidebarThemeKey {
  return Object.prototype.hasOwnProperty.call(SIDEBAR_THEMES, key);
}

/** The colours of a theme key for the mode; an empty or unknown key gets the default theme. */
export function getSidebarThemeColors(
  themeId: string | null | undefined,
  isDarkMode: boolean,
): SidebarThemeColors {
  const t: SidebarTheme = SIDEBAR_THEMES[themeId && isThemeKey(themeId) ? themeId : 'default'];
  return {
    main: t.main,
    gradientFrom: t.gradientFrom,
    gradientTo: t.gradientTo,
    hover: t.hover,
    active: t.active,
    secondary: isDarkMode ? t.secondaryDark : t.secondaryLight,
    secondaryHover: isDarkMode ? t.secondaryHoverDark : t.secondaryHoverLight,
    iconColor: isDarkMode ? 'primaryText' : 'secondaryText',
  };
}
