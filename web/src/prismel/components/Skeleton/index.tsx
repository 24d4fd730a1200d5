import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

export type SkeletonVersion = 'squared' | 'rounded';

export type SkeletonProps = ComponentPropsWithRef<'div'> & {
  /** Pixels; ignored with `fullWidth`. */
  width?: number;
  /** Pixels; ignored with `fullHeight`. */
  height?: number;
  fullWidth?: boolean;
  fullHeight?: boolean;
  version?: SkeletonVersion;
};

export const skeletonVersionClasses: Record<SkeletonVersion, string> = {
  squared: 'rounded-xsmall',
  rounded: 'rounded-full',
};

export function Skeleton({
  width,
  height,
  fullWidth = false,
  fullHeight = false,
  version = 'squared',
  className,
  style,
  ...props
}: SkeletonProps) {
  return (
    <div
      aria-hidden
      {...props}
      style={{
        // The shared pulse keyframes run slower for placeholders.
        animationDuration: '2s',
        ...(fullWidth ? undefined : { width }),
        ...(fullHeight ? undefined : { height }),
        ...style,
      }}
      className={cn(
        'animate-pulse-custom bg-primary-hover',
        fullWidth && 'w-full',
        fullHeight && 'h-full',
        skeletonVersionClasses[version],
        className,
      )}
    />
  );
}
