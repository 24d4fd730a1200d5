import { Checkbox as CheckboxPrimitive } from 'radix-ui';
import { useState } from 'react';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvCheck } from '../Icons';
import type { IconSize } from '../Icons';

export type CheckboxSize = 'medium' | 'small' | 'large';

export type CheckboxProps = Omit<
  ComponentPropsWithRef<typeof CheckboxPrimitive.Root>,
  'checked' | 'defaultChecked' | 'onCheckedChange'
> & {
  size?: CheckboxSize;
  checked?: boolean;
  defaultChecked?: boolean;
  /** Shows the dash whatever `checked` says; a click still toggles `checked`. */
  indeterminate?: boolean;
  onCheckedChange?: (checked: boolean) => void;
};

export const checkboxSizeClasses: Record<CheckboxSize, { box: string; mark: IconSize }> = {
  medium: { box: 'size-4', mark: 'xsmall' },
  small: { box: 'size-3.5', mark: '2xsmall' },
  large: { box: 'size-5', mark: 'small' },
};

export function Checkbox({
  size = 'medium',
  checked,
  defaultChecked = false,
  indeterminate = false,
  onCheckedChange,
  className,
  ...props
}: CheckboxProps) {
  const [ownChecked, setOwnChecked] = useState(defaultChecked);
  const isControlled = checked !== undefined;
  const current = isControlled ? checked : ownChecked;

  // The headless control turns "indeterminate" into true on a click; the kit
  // keeps the dash separate from the value and always reports the flipped value.
  const toggle = () => {
    const next = !current;
    if (!isControlled) setOwnChecked(next);
    onCheckedChange?.(next);
  };

  return (
    <CheckboxPrimitive.Root
      {...props}
      checked={indeterminate ? 'indeterminate' : current}
      onCheckedChange={toggle}
      className={cn(
        'relative inline-flex shrink-0 items-center justify-center rounded-[4px] border border-borderDefault bg-primary',
        "before:absolute before:-inset-2 before:content-['']",
        'transition-[background-color,border-color,scale,opacity] duration-150',
        'outline-none focus-visible:ring-2 focus-visible:ring-blue/30 focus-visible:ring-offset-1',
        'enabled:active:scale-90 data-[state=unchecked]:enabled:hover:border-tertiaryText',
        'data-[state=checked]:border-blue data-[state=checked]:bg-blue',
        'data-[state=indeterminate]:border-blue data-[state=indeterminate]:bg-blue',
        'disabled:cursor-not-allowed disabled:opacity-60',
        checkboxSizeClasses[size].box,
        className,
      )}
    >
      <CheckboxPrimitive.Indicator className="flex size-full items-center justify-center text-white">
        {indeterminate ? (
          <span data-mark="dash" className="h-[1.5px] w-1/2 rounded-full bg-white" />
        ) : (
          <Icon
            icon={hvCheck}
            data-mark="check"
            size={checkboxSizeClasses[size].mark}
            color="white"
          />
        )}
      </CheckboxPrimitive.Indicator>
    </CheckboxPrimitive.Root>
  );
}
