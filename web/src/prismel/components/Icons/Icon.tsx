import { memo } from 'react';
import { cn } from '../../utils/cn';
import type { IconComponent, IconProps } from './types';

export const ICON_SIZES = {
  medium: 16,
  '2xsmall': 10,
  xsmall: 12,
  small: 14,
  large: 18,
  xlarge: 21,
  '1xlarge': 28,
  '2xlarge': 30,
  '3xlarge': 32,
} as const;

export type IconSize = keyof typeof ICON_SIZES;

// Theme colour names (see the kit's theme); "current" keeps the surrounding colour.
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

export type IconColor = keyof typeof iconColorClasses;

export interface IconWrapperProps extends Omit<IconProps, 'color'> {
  icon: IconComponent;
  size?: IconSize;
  color?: IconColor;
  animate?: 'none' | 'spin';
  preventShrink?: boolean;
}

/** Class names of each size's square: its size is also its minimum size. */
// Written out in full so that the style system finds every class in the source.
export const iconSizeClasses: Record<IconSize, string> = {
  medium: 'size-[16px] min-w-[16px] min-h-[16px]',
  '2xsmall': 'size-[10px] min-w-[10px] min-h-[10px]',
  xsmall: 'size-[12px] min-w-[12px] min-h-[12px]',
  small: 'size-[14px] min-w-[14px] min-h-[14px]',
  large: 'size-[18px] min-w-[18px] min-h-[18px]',
  xlarge: 'size-[21px] min-w-[21px] min-h-[21px]',
  '1xlarge': 'size-[28px] min-w-[28px] min-h-[28px]',
  '2xlarge': 'size-[30px] min-w-[30px] min-h-[30px]',
  '3xlarge': 'size-[32px] min-w-[32px] min-h-[32px]',
};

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
}: IconWrapperProps) {
  const px = ICON_SIZES[size];
  const family: IconProps = {};
  if (alternateColor !== undefined) family.alternateColor = alternateColor;
  if (specificColor !== undefined) family.specificColor = specificColor;
  if (filled !== undefined) family.filled = filled;
  return (
    <Drawing
      // The attributes size the drawing where no style sheet does; the classes win in the page.
      width={px}
      height={px}
      {...family}
      {...rest}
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

/** Draws any kit icon at a named size and in a named theme colour. */
export const Icon = memo(IconBase);
Icon.displayName = 'Icon';
