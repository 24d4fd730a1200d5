// Minimal stand-in for the kit's icon set: `Icon` and the few drawings the
// primitives need. The full set replaces this module.
import { memo } from 'react';
import type { ComponentType, SVGProps } from 'react';
import { cn } from '../../utils/cn';

export type IconSvgProps = SVGProps<SVGSVGElement> & {
  alternateColor?: boolean;
  specificColor?: string;
  filled?: boolean;
};

export type IconComponent = ComponentType<IconSvgProps>;

export type IconSize =
  | 'medium'
  | '2xsmall'
  | 'xsmall'
  | 'small'
  | 'large'
  | 'xlarge'
  | '1xlarge'
  | '2xlarge'
  | '3xlarge';

export type IconColor =
  | 'current'
  | 'primaryText'
  | 'secondaryText'
  | 'tertiaryText'
  | 'grey'
  | 'charcoal'
  | 'blue'
  | 'accent'
  | 'white'
  | 'green'
  | 'red'
  | 'yellow'
  | 'purple';

export const iconSizeClasses: Record<IconSize, string> = {
  medium: 'size-4 min-h-4 min-w-4',
  '2xsmall': 'size-2.5 min-h-2.5 min-w-2.5',
  xsmall: 'size-3 min-h-3 min-w-3',
  small: 'size-3.5 min-h-3.5 min-w-3.5',
  large: 'size-[18px] min-h-[18px] min-w-[18px]',
  xlarge: 'size-[21px] min-h-[21px] min-w-[21px]',
  '1xlarge': 'size-7 min-h-7 min-w-7',
  '2xlarge': 'size-[30px] min-h-[30px] min-w-[30px]',
  '3xlarge': 'size-8 min-h-8 min-w-8',
};

export const iconColorClasses: Record<IconColor, string> = {
  current: '',
  primaryText: 'text-primaryText',
  secondaryText: 'text-secondaryText',
  tertiaryText: 'text-tertiaryText',
  grey: 'text-grey',
  charcoal: 'text-charcoal',
  blue: 'text-blue',
  accent: 'text-accent',
  white: 'text-white',
  green: 'text-green',
  red: 'text-red',
  yellow: 'text-yellow',
  purple: 'text-purple',
};

export type IconProps = Omit<IconSvgProps, 'color'> & {
  icon: IconComponent;
  size?: IconSize;
  color?: IconColor;
  animate?: 'none' | 'spin';
  preventShrink?: boolean;
};

function IconBase({
  icon: Drawing,
  size = 'medium',
  color = 'current',
  animate = 'none',
  preventShrink = false,
  className,
  ...props
}: IconProps) {
  return (
    <Drawing
      {...props}
      className={cn(
        iconSizeClasses[size],
        iconColorClasses[color],
        animate === 'spin' && 'animate-spin',
        preventShrink && 'shrink-0',
        className,
      )}
    />
  );
}

export const Icon = memo(IconBase);

function outline(props: IconSvgProps) {
  const { alternateColor, specificColor, filled, ...svg } = props;
  void alternateColor;
  void specificColor;
  void filled;
  return {
    xmlns: 'http://www.w3.org/2000/svg',
    viewBox: '0 0 24 24',
    fill: 'none',
    stroke: 'currentColor',
    strokeWidth: 2,
    strokeLinecap: 'round' as const,
    strokeLinejoin: 'round' as const,
    'aria-hidden': true,
    ...svg,
  };
}

export function hvCheck(props: IconSvgProps) {
  return (
    <svg {...outline(props)}>
      <path d="M20 6 9 17l-5-5" />
    </svg>
  );
}

export function hvClose(props: IconSvgProps) {
  return (
    <svg {...outline(props)}>
      <path d="M18 6 6 18M6 6l12 12" />
    </svg>
  );
}

export function hvChrevronRight(props: IconSvgProps) {
  return (
    <svg {...outline(props)}>
      <path d="m9 18 6-6-6-6" />
    </svg>
  );
}

export function hvChrevronDown(props: IconSvgProps) {
  return (
    <svg {...outline(props)}>
      <path d="m6 9 6 6 6-6" />
    </svg>
  );
}

export function hvSpinner(props: IconSvgProps) {
  return (
    <svg {...outline(props)}>
      <circle cx="12" cy="12" r="10" opacity={0.25} />
      <path d="M12 2a10 10 0 0 1 10 10" opacity={0.75} />
    </svg>
  );
}
