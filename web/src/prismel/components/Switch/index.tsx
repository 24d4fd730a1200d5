import { Switch as SwitchPrimitive } from 'radix-ui';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

export type SwitchSize = 'medium' | 'small' | 'large';

export type SwitchProps = ComponentPropsWithRef<typeof SwitchPrimitive.Root> & {
  size?: SwitchSize;
  shadow?: boolean;
};

// The thumb sits 2 px inside the track; checked, it travels the track's width
// less its own and both insets.
export const switchSizeClasses: Record<SwitchSize, { track: string; thumb: string }> = {
  medium: { track: 'h-5 w-9', thumb: 'size-4 data-[state=checked]:translate-x-4' },
  small: { track: 'h-4 w-7', thumb: 'size-3 data-[state=checked]:translate-x-3' },
  large: { track: 'h-6 w-11', thumb: 'size-5 data-[state=checked]:translate-x-5' },
};

export function Switch({ size = 'medium', shadow = true, className, ...props }: SwitchProps) {
  return (
    <SwitchPrimitive.Root
      {...props}
      className={cn(
        'inline-flex shrink-0 items-center rounded-full bg-secondary p-0.5 outline-none',
        'transition-colors duration-200 data-[state=checked]:bg-blue',
        'focus-visible:ring-2 focus-visible:ring-blue/30 focus-visible:ring-offset-1',
        'disabled:cursor-not-allowed disabled:opacity-60',
        shadow && 'shadow-sm',
        switchSizeClasses[size].track,
        className,
      )}
    >
      <SwitchPrimitive.Thumb
        className={cn(
          'pointer-events-none block translate-x-0 rounded-full bg-primary transition-transform duration-200',
          switchSizeClasses[size].thumb,
        )}
      />
    </SwitchPrimitive.Root>
  );
}
