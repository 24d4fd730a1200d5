import { forwardRef } from 'react';
import type { ButtonHTMLAttributes, ReactNode } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvSpinner } from '../Icons';

export type ButtonIconVariant = 'primary' | 'secondary' | 'ghost' | 'dark' | 'hover';
export type ButtonIconSize = 'medium' | '2xsmall' | 'xsmall' | 'small' | 'large';

export interface ButtonIconProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  icon: ReactNode;
  variant?: ButtonIconVariant;
  size?: ButtonIconSize;
  isActive?: boolean;
  isLoading?: boolean;
  shadow?: boolean;
  badge?: number;
  classNameSpan?: string;
}

const variantClasses: Record<ButtonIconVariant, { rest: string; active: string }> = {
  primary: { rest: 'bg-blue text-white hover:bg-blue-hover', active: 'bg-blue-hover' },
  secondary: {
    rest: 'bg-primary text-primaryText border border-primaryBorder hover:bg-primary-hover',
    active: 'bg-primary-hover',
  },
  ghost: {
    rest: 'bg-transparent text-primaryText hover:bg-primary-hover',
    active: 'bg-primary-hover',
  },
  dark: { rest: 'bg-dark-hover text-white hover:bg-dark-2', active: 'bg-dark-2' },
  hover: {
    rest: 'bg-black/50 backdrop-blur-[12px] text-white duration-150 hover:bg-black',
    active: 'bg-black scale-110',
  },
};

export const buttonIconSizeClasses: Record<ButtonIconSize, string> = {
  medium: 'min-w-10 min-h-10',
  '2xsmall': 'min-w-4 min-h-4',
  xsmall: 'min-w-6 min-h-6',
  small: 'min-w-8 min-h-8',
  large: 'min-w-12 min-h-12',
};

export const ButtonIcon = forwardRef<HTMLButtonElement, ButtonIconProps>(function ButtonIcon(
  {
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
    ...rest
  },
  ref,
) {
  const inactive = Boolean(disabled) || isLoading;
  return (
    <button
      ref={ref}
      type={type}
      disabled={inactive}
      hidden={hidden}
      aria-busy={isLoading || undefined}
      className={cn(
        'relative inline-flex items-center justify-center font-bold rounded-xsmall transition-all duration-300 outline-none',
        variantClasses[variant].rest,
        isActive && variantClasses[variant].active,
        buttonIconSizeClasses[size],
        shadow && 'shadow-sm',
        inactive && 'opacity-60 cursor-not-allowed',
        hidden && 'hidden',
        className,
      )}
      {...rest}
    >
      <span className={cn('inline-flex items-center justify-center', classNameSpan)}>
        {isLoading ? (
          <Icon icon={hvSpinner} animate="spin" className="size-5 min-w-5 min-h-5" />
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
});
