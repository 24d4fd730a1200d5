import type { SVGProps } from 'react';

type MonoFlag = boolean | '' | 'true' | 'false';

/** The attributes the mono navigation icons read from their root element. */
export interface MonoSvgProps extends SVGProps<SVGSVGElement> {
  'data-main-color'?: 'secondaryText' | 'white';
  'data-accent'?: MonoFlag;
  'data-mono-gradient'?: MonoFlag;
}

// An attribute written bare (`data-accent`) arrives as true or the empty text.
function isOn(value: unknown): boolean {
  return value === true || value === '' || value === 'true';
}

export function monoAccentActiveFromProps(props: MonoSvgProps): boolean {
  return isOn(props['data-accent']);
}

export function monoGradientFromProps(props: MonoSvgProps): boolean {
  return isOn(props['data-mono-gradient']);
}

/** The paint of a mono icon's main strokes and front shape. */
export function resolveMainColor(props: MonoSvgProps): string {
  return props['data-main-color'] === 'white' ? '#fff' : 'currentColor';
}

export interface SecondaryFill {
  fill: string;
  fillOpacity: number;
}

/**
 * The paint of a mono icon's rear shape in the accent look: the kind's gradient on a
 * white icon, otherwise the main colour at 30 %. At rest the rear shape is not filled.
 */
export function resolveSecondaryFill(props: MonoSvgProps, gradientId: string): SecondaryFill {
  if (!monoAccentActiveFromProps(props)) return { fill: 'none', fillOpacity: 1 };
  if (props['data-main-color'] === 'white') return { fill: `url(#${gradientId})`, fillOpacity: 1 };
  return { fill: resolveMainColor(props), fillOpacity: 0.3 };
}

export interface MonoIconGradientDefsProps {
  id: string;
  from: string;
  to: string;
  /** Diagonal instead of top-to-bottom, in fractions of the shape's box. */
  diagonal?: boolean;
}

/** A two-stop gradient for a mono icon's accent paint. */
export function MonoIconGradientDefs({
  id,
  from,
  to,
  diagonal = false,
}: MonoIconGradientDefsProps) {
  const axis = diagonal
    ? { x1: '15%', y1: '10%', x2: '90%', y2: '95%' }
    : { x1: '0', y1: '0', x2: '0', y2: '1' };
  return (
    <defs>
      <linearGradient id={id} {...axis}>
        {/* Style rather than attributes, so that `var(--…)` colours work too. */}
        <stop offset="0" style={{ stopColor: from }} />
        <stop offset="1" style={{ stopColor: to }} />
      </linearGradient>
    </defs>
  );
}
