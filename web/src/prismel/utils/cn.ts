import { clsx } from 'clsx';
import type { ClassValue } from 'clsx';
import { extendTailwindMerge } from 'tailwind-merge';
import { defaultTheme } from '../themes/default';

const names = (group: Record<string, string>) => Object.keys(group);

// The merger learns the theme's own names, so that `text-sm` (a size) and
// `text-primaryText` (a colour) are not taken for the same property, while
// `bg-primary` and `bg-blue` still are.
const twMerge = extendTailwindMerge({
  extend: {
    theme: {
      color: names(defaultTheme.colors),
      text: names(defaultTheme.fontSize),
      radius: names(defaultTheme.borderRadius),
      shadow: names(defaultTheme.boxShadow),
      leading: names(defaultTheme.lineHeight),
      spacing: names(defaultTheme.spacing),
      animate: names(defaultTheme.animation),
      font: names(defaultTheme.fontFamily),
    },
    classGroups: {
      z: [{ z: names(defaultTheme.zIndex) }],
      'grid-rows': [{ 'grid-rows': names(defaultTheme.gridTemplateRows) }],
    },
  },
});

/** Joins class names; later classes win over earlier ones on the same property. */
export function cn(...inputs: ClassValue[]): string {
  return twMerge(clsx(inputs));
}
