// Stand-in for the kit's button with its final name and properties, so that screens
// can use it; the full component replaces this module.
import type { ComponentPropsWithRef, ReactNode } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvSpinner } from '../Icons';

export type ButtonVariant = 'primary' | 'secondary' | 'cancel' | 'ghost' | 'hover' | 'link';
export type ButtonSize = 'medium' | 'xsmall' | 'small' | 'large';
export type ButtonFit = 'tight' | 'loose';
export type ButtonVersion = 'squared' | 'rounded';
export type ButtonWidth = 'fit' | 'full' | 'auto';

export type ButtonProps = ComponentPropsWithRef<'button'> & {
  variant?: ButtonVariant;
  size?: ButtonSize;
  fit?: ButtonFit;
  version?: ButtonVersion;
  width?: ButtonWidth;
  isActive?: boolean;
  isLoading?: boolean;
  display?: boolean;
  startAdornment?: ReactNode;
  endAdornment?: ReactNode;
};

const variantClasses: Record<ButtonVariant, string> = {
  primary: 'bg-blue text-white hover:bg-blue-hover',
  secondary: 'border border-primaryBorder bg-primary text-primaryText hover:bg-primary-hover',
  cancel: 'bg-red text-white hover:bg-red-hover',
  ghost: 'bg-transparent font-medium text-primaryText hover:bg-primary-hover',
  hover: 'bg-transparent font-medium text-grey hover:bg-primary-hover hover:text-primaryText',
  link: 'text-blue',
};

const sizeClasses: Record<ButtonSize, string> = {
  medium: 'min-h-10 min-w-10 text-sm',
  xsmall: 'min-h-6 min-w-6 text-[13px]',
  small: 'min-h-8 min-w-8 text-[13px]',
  large: 'min-h-12 min-w-12 text-xl',
};

const widthClasses: Record<ButtonWidth, string> = { fit: 'w-fit', full: 'w-full', auto: 'w-auto' };

export function Button({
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
  ...props
}: ButtonProps) {
  return (
    <button
      {...props}
      type={type}
      disabled={disabled || isLoading}
      aria-busy={isLoading || undefined}
      className={cn(
        'relative inline-flex items-center justify-center overflow-hidden font-bold whitespace-nowrap outline-none transition-colors duration-300',
        'disabled:cursor-not-allowed disabled:opacity-60',
        variantClasses[variant],
        sizeClasses[size],
        widthClasses[width],
        fit === 'tight' ? 'px-2 py-1' : 'px-6 py-2',
        version === 'squared' ? 'rounded-xsmall' : 'rounded-full',
        display && 'flex-col',
        isActive && variant !== 'primary' && 'bg-primary-hover',
        className,
      )}
    >
      <span
        className={cn(
          'inline-flex items-center',
          display ? 'flex-col' : 'gap-2',
          endAdornment && 'w-full',
          isLoading && 'invisible',
        )}
      >
        {startAdornment}
        {children}
        {endAdornment && <span className="ml-auto inline-flex">{endAdornment}</span>}
      </span>
      {isLoading && (
        <span
          className="absolute inset-0 flex items-center justify-center"
          role="status"
          aria-label="Loading"
        >
          <Icon icon={hvSpinner} animate="spin" className="size-5 min-h-5 min-w-5" />
        </span>
      )}
    </button>
  );
}
