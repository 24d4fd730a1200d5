import { Progress as ProgressPrimitive } from 'radix-ui';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

/** `value / max` within 0..1; a missing or non-positive `max` counts as nothing done. */
export function progressRatio(value: number, max: number): number {
  if (!Number.isFinite(value) || !(max > 0)) return 0;
  return Math.min(Math.max(value / max, 0), 1);
}

export type ProgressProps = ComponentPropsWithRef<'div'>;

function ProgressRoot({ className, ...props }: ProgressProps) {
  return <div {...props} className={cn(className)} />;
}

export type ProgressBarProps = Omit<
  ComponentPropsWithRef<typeof ProgressPrimitive.Root>,
  'value' | 'max' | 'children'
> & {
  value?: number;
  max?: number;
};

function ProgressBar({ value = 50, max = 100, className, ...props }: ProgressBarProps) {
  const ratio = progressRatio(value, max);
  const safeMax = max > 0 ? max : 100;
  return (
    <ProgressPrimitive.Root
      {...props}
      value={ratio * safeMax}
      max={safeMax}
      className={cn('relative h-4 w-full overflow-hidden rounded-full bg-[#e5e7eb]', className)}
    >
      <ProgressPrimitive.Indicator
        className="h-full bg-blue transition-[width] duration-300 ease-linear"
        style={{ width: `${ratio * 100}%` }}
      />
    </ProgressPrimitive.Root>
  );
}

export type ProgressBallsProps = ComponentPropsWithRef<'div'>;

const balls = [
  'bg-yellow animate-jump',
  'bg-red animate-jumpOffset15',
  'bg-green animate-jumpOffset25',
  'bg-blue animate-jumpOffset35',
];

function ProgressBalls({ className, ...props }: ProgressBallsProps) {
  return (
    <div
      role="status"
      aria-busy
      {...props}
      className={cn('flex h-20 items-center justify-center', className)}
    >
      {balls.map((ball) => (
        <span key={ball} className={cn('m-0.5 size-2.5 rounded-full', ball)} />
      ))}
    </div>
  );
}

export type ProgressRingProps = Omit<ComponentPropsWithRef<'div'>, 'color'> & {
  value?: number;
  max?: number;
  /** Outer diameter in pixels. */
  size?: number;
  strokeWidth?: number;
  /** A text colour class; the arc is drawn in the current text colour. */
  color?: string;
  percent?: boolean;
};

export function ringGeometry(value: number, max: number, size: number, strokeWidth: number) {
  const percentage = progressRatio(value, max) * 100;
  const radius = (size - strokeWidth) / 2;
  const circumference = 2 * Math.PI * radius;
  return {
    percentage,
    radius,
    circumference,
    offset: circumference * (1 - percentage / 100),
  };
}

function ProgressRing({
  value = 0,
  max = 100,
  size = 80,
  strokeWidth = 6,
  color = 'text-primaryBorder',
  percent = true,
  className,
  style,
  ...props
}: ProgressRingProps) {
  const { percentage, radius, circumference, offset } = ringGeometry(value, max, size, strokeWidth);
  const rounded = Math.round(percentage);
  return (
    <div
      role="progressbar"
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={rounded}
      {...props}
      style={{ width: size, height: size, ...style }}
      className={cn('relative inline-flex shrink-0 items-center justify-center', color, className)}
    >
      <svg
        width={size}
        height={size}
        viewBox={`0 0 ${size} ${size}`}
        className="-rotate-90"
        aria-hidden
      >
        <circle
          cx={size / 2}
          cy={size / 2}
          r={radius}
          fill="none"
          stroke="currentColor"
          strokeWidth={strokeWidth}
          strokeLinecap="round"
          strokeDasharray={circumference}
          strokeDashoffset={offset}
          className="transition-[stroke-dashoffset] duration-300 ease-linear"
        />
      </svg>
      {percent && (
        <span className={cn('absolute font-medium', size < 40 ? 'text-xs' : 'text-sm')}>
          {rounded}%
        </span>
      )}
    </div>
  );
}

export const Progress = Object.assign(ProgressRoot, {
  Bar: ProgressBar,
  Balls: ProgressBalls,
  Ring: ProgressRing,
});
