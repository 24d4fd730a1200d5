// Stand-in for the kit's icon button with its final name and properties, so
// that the primitives can use it; the full component replaces this module.
import type { ComponentPropsWithRef, ReactNode } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvSpinner } from '../Icons';

export type ButtonIconVariant = 'primary' | 'secondary' | 'ghost' | 'dark' | 'hover';
export type ButtonIconSize = 'medium' | '2xsmall' | 'xsmall' | 'small' | 'large';

export type ButtonIconProps = Omit<ComponentPropsWithRef<'button'>, 'children'> & {
  icon: ReactNode;
  variant?: ButtonIconVariant;
  size?: ButtonIconSize;
  isActive?: boolean;
  isLoading?: boolean;
  shadow?: boolean;
  badge?: number;
  classNameSpan?: string;
};

const variantClasses: Record<ButtonIconVariant, string> = {
  primary: 'bg-blue text-white hover:bg-blue-hover',
  secondary: 'border border-primaryBorder bg-primary text-primaryText hover:bg-primary-hover',
  ghost: 'bg-transparent text-primaryText hover:bg-primary-hover',
  dark: 'bg-dark-hover text-white hover:bg-dark-2',
  hover: 'bg-black/50 text-white backdrop-blur-md duration-150 hover:bg-black',
};

const sizeClasses: Record<ButtonIconSize, string> = {
  medium: 'min-h-10 min-w-10',
  '2xsmall': 'min-h-4 min-w-4',
  xsmall: 'min-h-6 min-w-6',
  small: 'min-h-8 min-w-8',
  large: 'min-h-12 min-w-12',
};

export function ButtonIcon({
  icon,
  variant = 'primary',
  size = 'medium',
  isActive = false,
  isLoading = false,
  shadow = true,
  badge,
  classNameSpan,
  disabled,
  hidden,
  type = 'button',
  className,
  ...props
}: ButtonIconProps) {
  return (
    <button
      {...props}
      type={type}
      hidden={hidden}
      disabled={disabled || isLoading}
      className={cn(
        'relative inline-flex items-center justify-center rounded-xsmall font-bold transition-colors duration-300',
        'disabled:cursor-not-allowed disabled:opacity-60',
        variantClasses[variant],
        sizeClasses[size],
        shadow && 'shadow-sm',
        isActive &&
          (variant === 'hover'
            ? 'scale-110 bg-black'
            : variant === 'dark'
              ? 'bg-dark-2'
              : variant === 'primary'
                ? 'bg-blue-hover'
                : 'bg-primary-hover'),
        hidden && 'hidden',
        className,
      )}
    >
      <span className={cn('inline-flex items-center justify-center', classNameSpan)}>
        {isLoading ? (
          <Icon icon={hvSpinner} animate="spin" className="size-5 min-h-5 min-w-5" />
        ) : (
          icon
        )}
      </span>
      {badge !== undefined && badge > 0 && (
        <span className="absolute -top-[7px] -right-[7px] flex size-[18px] items-center justify-center rounded-full bg-red text-xs font-bold text-white">
          {badge}
        </span>
      )}
    </button>
  );
}
