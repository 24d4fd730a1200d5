import type { ReactNode, SVGProps } from 'react';
import type { IconComponent, IconProps } from './types';

// The family options are consumed by the icons that know them and must never reach the DOM.
export function svgRootProps(props: IconProps): SVGProps<SVGSVGElement> {
  const rest = { ...props };
  delete rest.alternateColor;
  delete rest.specificColor;
  delete rest.filled;
  return rest;
}

/** Paths from their `d` texts, for compact drawings. */
export function paths(...ds: string[]): ReactNode {
  return ds.map((d) => <path key={d} d={d} />);
}

/** A single-colour outline icon: 2-unit strokes in the current text colour, round ends. */
export function outlineIcon(name: string, body: ReactNode, viewBox = '0 0 24 24'): IconComponent {
  const icon = (props: IconProps) => (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox={viewBox}
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden={props['aria-label'] ? undefined : true}
      {...svgRootProps(props)}
    >
      {body}
    </svg>
  );
  icon.displayName = name;
  return icon;
}

/** An icon that sets its own paints (fixed colours, solid shapes). */
export function plainIcon(name: string, body: ReactNode, viewBox = '0 0 24 24'): IconComponent {
  const icon = (props: IconProps) => (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox={viewBox}
      fill="none"
      aria-hidden={props['aria-label'] ? undefined : true}
      {...svgRootProps(props)}
    >
      {body}
    </svg>
  );
  icon.displayName = name;
  return icon;
}
