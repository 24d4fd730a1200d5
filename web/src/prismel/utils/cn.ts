import { clsx } from 'clsx';
import type { ClassValue } from 'clsx';
import { extendTailwindMerge } from 'tailwind-merge';

// The kit's theme adds scale names the merger cannot guess (`rounded-xsmall`,
// `shadow-popup`, `p-medium`, `animate-collapseDown`). Without them a screen's
// `rounded-full` would sit beside the kit's `rounded-xsmall` instead of
// replacing it, and the style sheet's order would pick the winner.
const twMerge = extendTailwindMerge({
  extend: {
    theme: {
      radius: ['xsmall', 'small', 'modal'],
      shadow: ['primary', 'secondary', 'popup', 'dialog', 'input', 'inputActive'],
      spacing: ['xsmall', 'small', 'medium', 'large', 'xlarge', '2xlarge'],
      leading: ['body'],
      animate: [
        'slideDown',
        'slideUp',
        'collapseDown',
        'collapseUp',
        'slideRight',
        'slideLeft',
        'fadeIn',
        'fadeOut',
        'pulse-custom',
        'jump',
        'jumpOffset15',
        'jumpOffset25',
        'jumpOffset35',
        'shrink',
        'shrinkOffset15',
        'shrinkOffset25',
        'shrinkOffset35',
        'waveFloat',
        'waveShadow',
        'cradleLeftBall',
        'cradleRightBall',
        'scale',
        'initialLoading',
        'loadingOrbit',
        'loadingPulse',
        'loadingGlow',
      ],
    },
    classGroups: {
      z: [{ z: ['toolbar', 'overlay', 'dropdown'] }],
      'grid-rows': [{ 'grid-rows': ['calendar-grid'] }],
    },
  },
});

/** Joins class names; later classes win over earlier ones on the same property. */
export function cn(...inputs: ClassValue[]): string {
  return twMerge(clsx(inputs));
}
