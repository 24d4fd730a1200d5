import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

export type BadgeVariant = 'default' | 'blue' | 'red' | 'grey' | 'green' | 'yellow';
export type BadgeSize = 'medium' | '2xsmall' | 'xsmall' | 'small' | 'large';

export type BadgeProps = ComponentPropsWithRef<'span'> & {
  variant?: BadgeVariant;
  size?: BadgeSize;
};

export const badgeVariantClasses: Record<BadgeVariant, string> = {
  default: 'border border-primaryBorder bg-primary text-primaryText hover:bg-primary-hover',
  blue: 'bg-blue text-white hover:bg-blue-hover',
  red: 'bg-red text-white hover:bg-red-hover',
  grey: 'bg-grey text-white hover:bg-grey-hover',
  green: 'bg-green text-white',
  yellow: 'bg-yellow text-black',
};

export const badgeSizeClasses: Record<BadgeSize, string> = {
  medium: 'px-3 py-1.5 text-md',
  '2xsmall': 'px-2 py-0.5 text-xs',
  xsmall: 'px-2 py-1 text-xs',
  small: 'px-3 py-1 text-base',
  large: 'px-4 py-2 text-lg',
};

export function Badge({ variant = 'default', size = 'medium', className, ...props }: BadgeProps) {
  return (
    <span
      {...props}
      className={cn(
        'inline-flex items-center rounded-xsmall font-medium',
        badgeVariantClasses[variant],
        badgeSizeClasses[size],
        className,
      )}
    />
  );
}
