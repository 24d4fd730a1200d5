import { forwardRef } from 'react';
import type { ButtonHTMLAttributes, ReactNode } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvSpinner } from '../Icons';

export type ButtonVariant = 'primary' | 'secondary' | 'cancel' | 'ghost' | 'hover' | 'link';
export type ButtonSize = 'medium' | 'xsmall' | 'small' | 'large';

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  fit?: 'tight' | 'loose';
  version?: 'squared' | 'rounded';
  width?: 'fit' | 'full' | 'auto';
  isActive?: boolean;
  isLoading?: boolean;
  display?: boolean;
  startAdornment?: ReactNode;
  endAdornment?: ReactNode;
}

const variantClasses: Record<ButtonVariant, { rest: string; active: string }> = {
  primary: {
    rest: 'bg-blue text-white hover:bg-blue-hover',
    active: 'bg-blue hover:bg-blue-hover',
  },
  secondary: {
    rest: 'bg-primary text-primaryText border border-primaryBorder hover:bg-primary-hover',
    active: 'bg-primary-hover',
  },
  cancel: { rest: 'bg-red text-white hover:bg-red-hover', active: 'bg-red-hover' },
  ghost: {
    rest: 'bg-transparent text-primaryText font-medium hover:bg-primary-hover',
    active: 'bg-primary-hover',
  },
  hover: {
    rest: 'bg-transparent text-grey font-medium hover:text-primaryText hover:bg-primary-hover',
    active: 'text-primaryText bg-primary-hover',
  },
  link: { rest: 'bg-transparent text-blue', active: 'text-blue hover:underline' },
};

export const buttonSizeClasses: Record<ButtonSize, string> = {
  medium: 'min-w-10 min-h-10 text-base',
  xsmall: 'min-w-6 min-h-6 text-sm',
  small: 'min-w-8 min-h-8 text-sm',
  large: 'min-w-12 min-h-12 text-lg',
};

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  {
    variant = 'primary',
    size = 'medium',
    fit = 'tight',
    version = 'squared',
    width = 'fit',
    isActive = false,
    isLoading = false,
    display = false,
    startAdornment,
    endAdornment,
    disabled,
    type = 'button',
    className,
    children,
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
      aria-busy={isLoading || undefined}
      className={cn(
        'relative inline-flex items-center justify-center font-bold whitespace-nowrap overflow-hidden',
        'transition-colors duration-300 outline-none',
        variantClasses[variant].rest,
        isActive && variantClasses[variant].active,
        buttonSizeClasses[size],
        fit === 'tight' ? 'py-1 px-2' : 'py-2 px-6',
        version === 'squared' ? 'rounded-xsmall' : 'rounded-full',
        width === 'fit' ? 'w-fit' : width === 'full' ? 'w-full' : 'w-auto',
        inactive && 'opacity-60 cursor-not-allowed',
        className,
      )}
      {...rest}
    >
      <span
        className={cn(
          'inline-flex items-center min-w-0',
          display ? 'flex-col' : 'flex-row',
          endAdornment !== undefined && 'w-full',
          isLoading && 'invisible',
        )}
      >
        {startAdornment !== undefined && (
          <span className={cn('inline-flex shrink-0', !display && 'mr-2')}>{startAdornment}</span>
        )}
        {children}
        {endAdornment !== undefined && (
          <span className="inline-flex ml-auto pl-2">{endAdornment}</span>
        )}
      </span>
      {isLoading && (
        <span
          className="absolute inset-0 flex items-center justify-center"
          data-testid="button-spinner"
        >
          <Icon icon={hvSpinner} animate="spin" className="size-5 min-w-5 min-h-5" />
        </span>
      )}
    </button>
  );
});
