import { memo } from 'react';
import type { ComponentType, SVGProps } from 'react';
import { cn } from '../../utils/cn';

// A small first set: Icon and the few drawings the kit's own components need.

export interface IconDrawingProps extends SVGProps<SVGSVGElement> {
  alternateColor?: boolean;
  specificColor?: string;
  filled?: boolean;
}
export type IconComponent = ComponentType<IconDrawingProps>;

export const iconSizeClasses = {
  medium: 'size-4 min-w-4 min-h-4',
  '2xsmall': 'size-2.5 min-w-2.5 min-h-2.5',
  xsmall: 'size-3 min-w-3 min-h-3',
  small: 'size-3.5 min-w-3.5 min-h-3.5',
  large: 'size-[18px] min-w-[18px] min-h-[18px]',
  xlarge: 'size-[21px] min-w-[21px] min-h-[21px]',
  '1xlarge': 'size-7 min-w-7 min-h-7',
  '2xlarge': 'size-[30px] min-w-[30px] min-h-[30px]',
  '3xlarge': 'size-8 min-w-8 min-h-8',
} as const;

export const iconColorClasses = {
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
} as const;

export interface IconProps extends IconDrawingProps {
  icon: IconComponent;
  size?: keyof typeof iconSizeClasses;
  color?: keyof typeof iconColorClasses;
  animate?: 'none' | 'spin';
  preventShrink?: boolean;
}

function IconBase({
  icon: Drawing,
  size = 'medium',
  color = 'current',
  animate = 'none',
  preventShrink = false,
  alternateColor,
  specificColor,
  filled,
  className,
  ...rest
}: IconProps) {
  const familyProps: IconDrawingProps = {};
  if (alternateColor !== undefined) familyProps.alternateColor = alternateColor;
  if (specificColor !== undefined) familyProps.specificColor = specificColor;
  if (filled !== undefined) familyProps.filled = filled;
  return (
    <Drawing
      aria-hidden
      {...familyProps}
      {...rest}
      className={cn(
        iconSizeClasses[size],
        iconColorClasses[color],
        animate === 'spin' && 'animate-spin [animation-duration:1s]',
        preventShrink && 'shrink-0',
        className,
      )}
    />
  );
}

export const Icon = memo(IconBase);

const outline = {
  viewBox: '0 0 24 24',
  fill: 'none',
  stroke: 'currentColor',
  strokeWidth: 2,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
} as const;

export function hvClose(props: IconDrawingProps) {
  return (
    <svg {...outline} {...props}>
      <path d="M18 6 6 18M6 6l12 12" />
    </svg>
  );
}

export function hvChrevronRight(props: IconDrawingProps) {
  return (
    <svg {...outline} {...props}>
      <path d="m9 18 6-6-6-6" />
    </svg>
  );
}

export function hvSpinner(props: IconDrawingProps) {
  return (
    <svg viewBox="0 0 24 24" fill="none" {...props}>
      <circle cx="12" cy="12" r="10" stroke="currentColor" strokeWidth="4" opacity="0.25" />
      <path d="M22 12a10 10 0 0 0-10-10" stroke="currentColor" strokeWidth="4" opacity="0.75" />
    </svg>
  );
}
