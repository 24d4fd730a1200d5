import { svgRootProps } from './create-icon';
import { kindShapes } from './shapes';
import type { KindShapes } from './shapes';
import { useSvgIds } from './svg-ids';
import type { IconComponent, IconProps } from './types';

interface GlassColors {
  neutral: readonly [string, string];
  alternate?: readonly [string, string];
}

/** The rear gradient's stops: one given colour, the kind's colours, or the neutral pair. */
function glassRearStops(colors: GlassColors, props: IconProps): readonly [string, string] {
  if (props.specificColor) return [props.specificColor, props.specificColor];
  if (props.alternateColor && colors.alternate) return colors.alternate;
  return colors.neutral;
}

// A frosted pane in front of a coloured rear shape. The part of the rear shape behind
// the pane is drawn blurred inside the pane's outline, the rest sharp around it.
function glassIcon(name: string, shapes: KindShapes, colors: GlassColors): IconComponent {
  const GlassDrawing = (props: IconProps) => {
    const ids = useSvgIds('rear', 'pane', 'shine', 'blur', 'inside', 'outside');
    const [from, to] = glassRearStops(colors, props);
    const { rear, front, details } = shapes;
    return (
      <svg
        xmlns="http://www.w3.org/2000/svg"
        viewBox="0 0 24 24"
        fill="none"
        aria-hidden={props['aria-label'] ? undefined : true}
        {...svgRootProps(props)}
      >
        <defs>
          <linearGradient id={ids.rear} x1="0" y1="0" x2="0" y2="1">
            <stop offset="0" stopColor={from} />
            <stop offset="1" stopColor={to} />
          </linearGradient>
          <linearGradient id={ids.pane} x1="0" y1="0" x2="0" y2="1">
            <stop offset="0" stopColor="#E3E3E5" />
            <stop offset="1" stopColor="#BBBBC0" />
          </linearGradient>
          <linearGradient id={ids.shine} x1="0" y1="0" x2="0" y2="1">
            <stop offset="0" stopColor="#fff" stopOpacity={0.7} />
            <stop offset="0.6" stopColor="#fff" stopOpacity={0} />
          </linearGradient>
          <filter id={ids.blur} x="-30%" y="-30%" width="160%" height="160%">
            <feGaussianBlur stdDeviation="2" />
          </filter>
          <clipPath id={ids.inside}>
            <path d={front.d} />
          </clipPath>
          <mask id={ids.outside} maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">
            <rect width="24" height="24" fill="#fff" />
            <path d={front.d} fill="#000" />
          </mask>
        </defs>
        <g mask={`url(#${ids.outside})`}>
          <path d={rear.d} transform={rear.transform} fill={`url(#${ids.rear})`} />
        </g>
        <g clipPath={`url(#${ids.inside})`}>
          <path
            d={rear.d}
            transform={rear.transform}
            fill={`url(#${ids.rear})`}
            filter={`url(#${ids.blur})`}
          />
        </g>
        <path d={front.d} fill={`url(#${ids.pane})`} fillOpacity={0.6} />
        <path d={front.d} fill={`url(#${ids.shine})`} />
        <path d={front.d} stroke="#fff" strokeOpacity={0.55} strokeWidth={0.6} />
        <g stroke={to} strokeWidth={1.8} strokeLinecap="round" strokeLinejoin="round">
          {details.map((d) => (
            <path key={d} d={d} />
          ))}
        </g>
      </svg>
    );
  };
  GlassDrawing.displayName = name;
  return GlassDrawing;
}

export const hvBiTask = glassIcon('hvBiTask', kindShapes.task, {
  neutral: ['#839499', '#6B7A80'],
  alternate: ['#FFB400', '#CC9100'],
});

export const hvBiRocket = glassIcon('hvBiRocket', kindShapes.rocket, {
  neutral: ['#575757', '#151515'],
  alternate: ['#10B981', '#059669'],
});

export const hvBiChat = glassIcon('hvBiChat', kindShapes.chat, {
  neutral: ['#839499', '#6B7A80'],
  alternate: ['#05D677', '#04B866'],
});

export const hvBiFile = glassIcon('hvBiFile', kindShapes.file, {
  neutral: ['#839499', '#6B7A80'],
  alternate: ['#FF4570', '#E63946'],
});

export const hvBiDoc = glassIcon('hvBiDoc', kindShapes.doc, {
  neutral: ['#839499', '#839499'],
  alternate: ['#0fc8ef', '#0891b2'],
});

export const hvBiMeet = glassIcon('hvBiMeet', kindShapes.meet, {
  neutral: ['#839499', '#6B7A80'],
  alternate: ['#0fc8ef', '#0891b2'],
});

export const hvBiCalendar = glassIcon('hvBiCalendar', kindShapes.calendar, {
  neutral: ['#575757', '#151515'],
});
