import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';
import { ButtonIcon } from '../ButtonIcon';
import { Icon, hvClose } from '../Icons';

export type InputFontSize = 'medium' | 'small' | 'large';
export type InputVariant = 'default';

export type InputProps = ComponentPropsWithRef<'input'> & {
  fontSize?: InputFontSize;
  variant?: InputVariant;
  isLoading?: boolean;
  /** When given and the value is not empty, a clear button calls it. */
  clear?: () => void;
  classNameContainer?: string;
};

export const inputFontSizeClasses: Record<InputFontSize, string> = {
  medium: 'h-11 text-sm',
  small: 'h-8 text-xs',
  large: 'h-14 text-base',
};

export const inputVariantClasses: Record<InputVariant, string> = {
  default: cn(
    'border border-primaryBorder bg-primary text-primaryText',
    'hover:bg-primary-hover',
    'focus:border-blue focus:bg-primary focus:ring-1 focus:ring-blue',
    'active:border-blue active:bg-primary active:ring-1 active:ring-blue',
  ),
};

function hasValue(value: InputProps['value']): boolean {
  if (value === undefined || value === null) return false;
  return String(value).length > 0;
}

export function Input({
  fontSize = 'medium',
  variant = 'default',
  isLoading = false,
  clear,
  classNameContainer,
  className,
  disabled,
  type = 'text',
  autoComplete = 'off',
  ...props
}: InputProps) {
  return (
    <div className={cn('relative flex w-full items-center', classNameContainer)}>
      <input
        {...props}
        type={type}
        autoComplete={autoComplete}
        disabled={disabled || isLoading}
        className={cn(
          'w-full rounded-xsmall pr-2 pl-6 font-medium outline-none transition-all duration-300',
          'disabled:cursor-not-allowed disabled:opacity-60',
          inputVariantClasses[variant],
          inputFontSizeClasses[fontSize],
          className,
        )}
      />
      {clear && hasValue(props.value) && (
        <ButtonIcon
          variant="ghost"
          size="xsmall"
          shadow={false}
          aria-label="Clear"
          disabled={disabled || isLoading}
          className="absolute right-[15px]"
          icon={<Icon icon={hvClose} size="2xsmall" />}
          onClick={clear}
        />
      )}
    </div>
  );
}
