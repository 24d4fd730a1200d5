import { Separator as SeparatorPrimitive } from 'radix-ui';
import type { CSSProperties, ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

export type SeparatorProps = Omit<
  ComponentPropsWithRef<typeof SeparatorPrimitive.Root>,
  'color'
> & {
  /** A CSS length: the line's minimum height, or width when vertical. */
  thickness?: string;
  /** A colour class for the line. */
  color?: string;
  styles?: CSSProperties;
};

export function Separator({
  orientation = 'horizontal',
  decorative = true,
  thickness = '1px',
  color = 'bg-primaryBorder',
  styles,
  style,
  className,
  ...props
}: SeparatorProps) {
  const vertical = orientation === 'vertical';
  return (
    <SeparatorPrimitive.Root
      {...props}
      orientation={orientation}
      decorative={decorative}
      style={{
        ...(vertical ? { minWidth: thickness } : { minHeight: thickness }),
        ...style,
        ...styles,
      }}
      className={cn('shrink-0', vertical ? 'h-full' : 'w-full', color, className)}
    />
  );
}
