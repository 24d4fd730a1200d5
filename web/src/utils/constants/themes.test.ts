import { describe, expect, it } from 'vitest';
import { SIDEBAR_THEMES, getSidebarThemeColors } from './themes';

// key, name, main, gradientTo, secondary light, dark, secondary hover light, dark
const TABLE: [string, string, string, string, string, string, string, string][] = [
  ['default', 'Stone Grey', '#3F3F46', '#52525B', '#FAFAFA', '#27272A', '#F4F4F5', '#3F3F46'],
  ['indigo', 'Midnight Indigo', '#1E1B4B', '#312E81', '#EEF2FF', '#141233', '#E0E7FF', '#1E1B4B'],
  ['emerald', 'Deep Emerald', '#064E3B', '#047857', '#ECFDF5', '#043629', '#D1FAE5', '#064E3B'],
  ['plum', 'Royal Plum', '#2E1065', '#581C87', '#F5F3FF', '#1E0B42', '#EDE9FE', '#2E1065'],
  ['slate', 'Slate Ocean', '#0F172A', '#1E293B', '#F1F5F9', '#020617', '#E2E8F0', '#0F172A'],
  ['crimson', 'Dark Crimson', '#450A0A', '#7F1D1D', '#FEF2F2', '#2D0606', '#FECACA', '#450A0A'],
  ['teal', 'Charcoal Teal', '#134E4A', '#0F766E', '#F0FDFA', '#0D3331', '#CCFBF1', '#134E4A'],
  ['rose', 'Rose Blush', '#9D174D', '#BE185D', '#FDF2F8', '#6B0F35', '#FCE7F3', '#9D174D'],
];

describe('getSidebarThemeColors', () => {
  it('holds exactly the eight themes', () => {
    expect(Object.keys(SIDEBAR_THEMES)).toEqual(TABLE.map(([key]) => key));
  });

  it.each(TABLE)(
    '%s: %s in light and dark',
    (key, name, main, to, light, dark, hoverLight, hoverDark) => {
      expect(SIDEBAR_THEMES[key as keyof typeof SIDEBAR_THEMES].name).toBe(name);
      const shared = {
        main,
        gradientFrom: main,
        gradientTo: to,
        hover: 'rgba(255, 255, 255, 0.15)',
        active: 'rgba(255, 255, 255, 0.25)',
      };
      expect(getSidebarThemeColors(key, false)).toEqual({
        ...shared,
        secondary: light,
        secondaryHover: hoverLight,
        iconColor: 'secondaryText',
      });
      expect(getSidebarThemeColors(key, true)).toEqual({
        ...shared,
        secondary: dark,
        secondaryHover: hoverDark,
        iconColor: 'primaryText',
      });
    },
  );

  it.each([['unknown'], [''], [null], [undefined], ['toString'], ['__proto__']])(
    'falls back to Stone Grey for %s',
    (key) => {
      expect(getSidebarThemeColors(key, true)).toEqual(getSidebarThemeColors('default', true));
      expect(getSidebarThemeColors(key, false).main).toBe('#3F3F46');
    },
  );
});
