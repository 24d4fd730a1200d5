// The kit's theme: every utility name the kit and the screens use (bg-primary,
// text-secondaryText, border-primaryBorder, shadow-popup, z-dropdown ...) is an entry
// here. `theme.css` beside this file is generated from it (npm run theme:generate) and
// feeds Tailwind; `cn` reads the same object so that the names merge correctly.

// Brand colours keep an opacity slot: Tailwind mixes `bg-blue/50` from the triple.
const brand = (variable: string) => `rgb(var(--${variable}-rgb))`;
const token = (variable: string) => `var(--${variable})`;

export const defaultTheme = {
  fontFamily: {
    sans: "'Inter', ui-sans-serif, system-ui, -apple-system, BlinkMacSystemFont, 'Segoe UI', sans-serif",
  },
  colors: {
    blue: brand('blue'),
    'blue-hover': brand('blue-hover'),
    red: brand('red'),
    'red-hover': brand('red-hover'),
    black: brand('black'),
    white: brand('white'),
    yellow: brand('yellow'),
    charcoal: brand('charcoal'),
    green: brand('green'),
    purple: brand('purple'),
    grey: brand('grey'),
    'grey-hover': brand('grey-hover'),
    dark: brand('dark-1'),
    'dark-hover': brand('dark-1-hover'),
    'dark-2': brand('dark-2'),

    primaryText: token('text-1'),
    secondaryText: token('text-2'),
    tertiaryText: token('text-3'),
    quaternaryText: token('text-4'),

    primary: token('bg-1'),
    'primary-hover': token('bg-1-hover'),
    secondary: token('bg-2'),
    'secondary-hover': token('bg-2-hover'),
    mainBg: token('bg-2'),
    hover: token('bg-2-hover'),

    app: token('bg-app'),
    sidebar: token('bg-sidebar'),
    canvas: token('bg-canvas'),
    'surface-1': token('bg-surface-1'),
    'surface-2': token('bg-surface-2'),
    'surface-3': token('bg-surface-3'),
    selected: token('bg-selected'),
    active: token('bg-active'),

    primaryBorder: token('border-primary'),
    borderDefault: token('border-default'),
    borderStrong: token('border-strong'),
    divider: token('divider'),

    iconPrimary: token('icon-primary'),
    iconSecondary: token('icon-secondary'),

    accent: token('accent-primary'),
    'accent-hover': token('accent-primary-hover'),
    'accent-soft': token('accent-soft'),
    'accent-violet': token('accent-violet'),

    success: token('success'),
    warning: token('warning'),
    danger: token('danger'),

    'overlay-dark': token('overlay-dark'),
    'overlay-light': token('overlay-light'),

    darkTextPrimary: token('text-dark-primary'),
    darkTextSecondary: token('text-dark-secondary'),
  },
  boxShadow: {
    primary: token('shadow-primary'),
    secondary: token('shadow-secondary'),
    popup: token('shadow-popup'),
    dialog: token('shadow-dialog'),
    input: token('shadow-input'),
    inputActive: token('shadow-input-active'),
  },
  borderRadius: {
    none: '0px',
    xsmall: '6px',
    sm: '8px',
    small: '10px',
    md: '10px',
    lg: '12px',
    xl: '14px',
    modal: '16px',
    full: '9999px',
  },
  fontSize: {
    xs: '11px',
    sm: '13px',
    base: '14px',
    md: '16px',
    lg: '20px',
    xl: '24px',
    '2xl': '32px',
  },
  lineHeight: {
    tight: '1.2',
    snug: '1.3',
    body: '1.45',
    relaxed: '1.55',
  },
  spacing: {
    xsmall: '12px',
    small: '14px',
    medium: '16px',
    large: '18px',
    xlarge: '21px',
    '2xlarge': '25px',
  },
  gridTemplateRows: {
    'calendar-grid': '46px 30px',
  },
  zIndex: {
    toolbar: '1000',
    overlay: '1100',
    dropdown: '1200',
  },
  animation: {
    slideDown: 'slideDown 150ms cubic-bezier(0.16, 1, 0.3, 1)',
    slideUp: 'slideUp 150ms cubic-bezier(0.16, 1, 0.3, 1)',
    collapseDown: 'collapseDown 180ms cubic-bezier(0.16, 1, 0.3, 1)',
    collapseUp: 'collapseUp 180ms cubic-bezier(0.16, 1, 0.3, 1)',
    slideRight: 'slideRight 0.2s ease-in-out',
    slideLeft: 'slideLeft 0.2s ease-in-out',
    fadeIn: 'fadeIn 0.2s ease-in-out',
    fadeOut: 'fadeOut 0.2s ease-in-out',
    'pulse-custom': 'pulse-custom 1.5s cubic-bezier(0.4, 0, 0.6, 1) infinite',
    jump: 'jump 0.5s ease-in-out infinite alternate',
    jumpOffset15: 'jump 0.5s ease-in-out 0.15s infinite alternate',
    jumpOffset25: 'jump 0.5s ease-in-out 0.25s infinite alternate',
    jumpOffset35: 'jump 0.5s ease-in-out 0.35s infinite alternate',
    shrink: 'shrink 0.5s ease-in-out infinite alternate',
    shrinkOffset15: 'shrink 0.5s ease-in-out 0.15s infinite alternate',
    shrinkOffset25: 'shrink 0.5s ease-in-out 0.25s infinite alternate',
    shrinkOffset35: 'shrink 0.5s ease-in-out 0.35s infinite alternate',
    waveFloat: 'waveFloat 1.5s ease-in-out infinite',
    waveShadow: 'waveShadow 1.5s ease-in-out infinite',
    cradleLeftBall: 'cradleLeftBall 2s cubic-bezier(0.42, 0, 0.58, 1) infinite',
    cradleRightBall: 'cradleRightBall 2s cubic-bezier(0.42, 0, 0.58, 1) infinite',
    scale: 'scale 2s ease-in-out infinite',
    initialLoading: 'initialLoading 2s ease-in-out infinite',
    loadingOrbit: 'loadingOrbit 3s linear infinite',
    loadingPulse: 'loadingPulse 2.4s ease-in-out infinite',
    loadingGlow: 'loadingGlow 2.4s ease-in-out infinite',
  },
} as const;

export type Theme = {
  [Group in keyof typeof defaultTheme]: { readonly [name: string]: string };
};

// Tailwind's theme namespace of each group of the object.
export const THEME_NAMESPACES: Record<keyof Theme, string> = {
  fontFamily: 'font',
  colors: 'color',
  boxShadow: 'shadow',
  borderRadius: 'radius',
  fontSize: 'text',
  lineHeight: 'leading',
  spacing: 'spacing',
  gridTemplateRows: 'grid-template-rows',
  zIndex: 'z-index',
  animation: 'animate',
};

// Utilities whose name Tailwind would turn into the very variable they read (the token
// --shadow-popup behind shadow-popup) are written out as utilities of their own: as theme
// variables they would refer to themselves.
const SELF_NAMED_UTILITIES: Partial<Record<keyof Theme, (name: string, value: string) => string>> =
  {
    boxShadow: (name, value) => `@utility shadow-${name} {\n  box-shadow: ${value};\n}`,
  };

/** The `@theme` block (and utilities) that Tailwind generates the kit's utility names from. */
export function themeToCss(theme: Theme): string {
  const lines = [
    '/* Generated from src/prismel/themes/default/index.ts by `npm run theme:generate`; do not edit. */',
    // Inline: utilities carry the token reference itself, so a nested data-theme switches them.
    '@theme inline {',
  ];
  const utilities: string[] = [];
  for (const group of Object.keys(THEME_NAMESPACES) as (keyof Theme)[]) {
    for (const [name, value] of Object.entries(theme[group])) {
      const variable = `--${THEME_NAMESPACES[group]}-${name}`;
      const utility = SELF_NAMED_UTILITIES[group];
      if (utility && value === `var(${variable})`) utilities.push(utility(name, value));
      else lines.push(`  ${variable}: ${value};`);
    }
  }
  lines.push('}', ...utilities, '');
  return lines.join('\n');
}
