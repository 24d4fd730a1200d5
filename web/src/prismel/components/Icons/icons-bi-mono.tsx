import { useRef } from 'react';
import type { ReactNode } from 'react';
import { svgRootProps } from './create-icon';
import {
  MonoIconGradientDefs,
  monoAccentActiveFromProps,
  monoGradientFromProps,
  resolveMainColor,
  resolveSecondaryFill,
} from './mono-utils';
import type { MonoSvgProps } from './mono-utils';
import { BRAND_PETALS, SPARK_ARM, kindShapes } from './shapes';
import type { KindShapes } from './shapes';
import { useSvgIds } from './svg-ids';
import type { IconComponent, IconProps } from './types';
import { useRenderedWidth } from './use-rendered-width';

type MonoProps = IconProps & MonoSvgProps;

const STROKE = 1.8;

function MonoRoot({ props, children }: { props: MonoProps; children: ReactNode }) {
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox="0 0 24 24"
      fill="none"
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden={props['aria-label'] ? undefined : true}
      {...svgRootProps(props)}
    >
      {children}
    </svg>
  );
}

// A navigation icon of two shapes. At rest both are outlines, the rear one cut away
// behind the front one; with the accent the shapes fill and the front's details are
// cut out of it.
function monoIcon(name: string, shapes: KindShapes, accent: readonly [string, string]) {
  const MonoDrawing = (props: MonoProps) => {
    const ids = useSvgIds('accent', 'gap', 'details');
    const main = resolveMainColor(props);
    const active = monoAccentActiveFromProps(props);
    const secondary = resolveSecondaryFill(props, ids.accent);
    const { rear, front, details } = shapes;
    const gap = (
      <mask id={ids.gap} maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">
        <rect width="24" height="24" fill="#fff" />
        <path d={front.d} fill="#000" stroke="#000" strokeWidth={STROKE * 2.2} />
      </mask>
    );
    if (!active) {
      return (
        <MonoRoot props={props}>
          {gap}
          <g stroke={main} strokeWidth={STROKE}>
            <g mask={`url(#${ids.gap})`}>
              <path d={rear.d} transform={rear.transform} />
            </g>
            <path d={front.d} />
            {details.map((d) => (
              <path key={d} d={d} />
            ))}
          </g>
        </MonoRoot>
      );
    }
    return (
      <MonoRoot props={props}>
        {main === '#fff' && (
          <MonoIconGradientDefs id={ids.accent} from={accent[0]} to={accent[1]} />
        )}
        {gap}
        <mask id={ids.details} maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">
          <rect width="24" height="24" fill="#fff" />
          <g stroke="#000" strokeWidth={STROKE}>
            {details.map((d) => (
              <path key={d} d={d} />
            ))}
          </g>
        </mask>
        <g mask={`url(#${ids.gap})`}>
          <path
            d={rear.d}
            transform={rear.transform}
            fill={secondary.fill}
            fillOpacity={secondary.fillOpacity}
          />
        </g>
        <g mask={`url(#${ids.details})`}>
          <path d={front.d} fill={main} stroke={main} strokeWidth={STROKE} />
        </g>
      </MonoRoot>
    );
  };
  MonoDrawing.displayName = name;
  return MonoDrawing as IconComponent;
}

export const hvBiTaskMono = monoIcon('hvBiTaskMono', kindShapes.task, ['#FFB400', '#CC9100']);
export const hvBiChatMono = monoIcon('hvBiChatMono', kindShapes.chat, ['#05D677', '#04B866']);
export const hvBiHomeMono = monoIcon('hvBiHomeMono', kindShapes.home, ['#05D677', '#04B866']);
export const hvBiFileMono = monoIcon('hvBiFileMono', kindShapes.file, ['#FF4570', '#E63946']);
export const hvBiDocMono = monoIcon('hvBiDocMono', kindShapes.doc, ['#0fc8ef', '#0891b2']);
export const hvBiMeetMono = monoIcon('hvBiMeetMono', kindShapes.meet, ['#0fc8ef', '#0891b2']);

// The AI mark: four arms of a spark. The vertical pair is the front, the horizontal the rear.
function AskAiMono(props: MonoProps) {
  const main = resolveMainColor(props);
  const active = monoAccentActiveFromProps(props);
  const arms = [0, 90, 180, 270];
  let paint: (i: number) => { fill: string; fillOpacity?: number; stroke?: string };
  if (!active) paint = () => ({ fill: 'none', stroke: main });
  else if (main === '#fff')
    paint = (i) => ({ fill: BRAND_PETALS[i] ?? main, fillOpacity: i === 0 ? 0.896 : 1 });
  else paint = (i) => ({ fill: main, fillOpacity: i % 2 === 0 ? 1 : 0.3 });
  return (
    <MonoRoot props={props}>
      <g strokeWidth={STROKE * 0.8}>
        {arms.map((angle, i) => (
          <path key={angle} d={SPARK_ARM} transform={`rotate(${angle} 12 12)`} {...paint(i)} />
        ))}
      </g>
    </MonoRoot>
  );
}

function BellMono(props: MonoProps) {
  const ids = useSvgIds('clapper');
  const main = resolveMainColor(props);
  const active = monoAccentActiveFromProps(props);
  const gradient = active && monoGradientFromProps(props);
  let clapper: { fill: string; fillOpacity: number };
  if (gradient) clapper = { fill: `url(#${ids.clapper})`, fillOpacity: 1 };
  else if (active) clapper = { fill: 'currentColor', fillOpacity: 1 };
  else clapper = { fill: main, fillOpacity: 0.3 };
  return (
    <MonoRoot props={props}>
      {gradient && (
        <MonoIconGradientDefs
          id={ids.clapper}
          from="var(--mono-accent-from)"
          to="var(--mono-accent-to)"
          diagonal
        />
      )}
      <path d="M9.3 19.5a2.7 2.7 0 0 0 5.4 0z" {...clapper} />
      <g stroke={main} strokeWidth={STROKE}>
        <path d="M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 1.5h-15z" />
        <path d="M12 3v2" />
      </g>
    </MonoRoot>
  );
}

/** The day number is legible only from this width up. */
const CALENDAR_DAY_MIN_WIDTH = 16;

function CalendarMono(props: MonoProps) {
  const ref = useRef<SVGSVGElement>(null);
  const width = useRenderedWidth(ref, props.width);
  const main = resolveMainColor(props);
  const active = monoAccentActiveFromProps(props);
  const showDay = width === undefined || width >= CALENDAR_DAY_MIN_WIDTH;
  return (
    <MonoRoot props={{ ...props, ref }}>
      {active && (
        <>
          <rect x="3" y="4.5" width="18" height="16.5" rx="3.5" fill={main} fillOpacity={0.3} />
          <path d="M3 9.5V8a3.5 3.5 0 0 1 3.5-3.5h11A3.5 3.5 0 0 1 21 8v1.5z" fill={main} />
        </>
      )}
      <g stroke={main} strokeWidth={STROKE}>
        <rect x="3" y="4.5" width="18" height="16.5" rx="3.5" />
        <path d="M8 2.5v4M16 2.5v4M3 9.5h18" />
      </g>
      {showDay && (
        <text
          x="12"
          y="18.3"
          fill={main}
          fontSize="8.5"
          fontWeight={800}
          textAnchor="middle"
          fontFamily="Inter, ui-sans-serif, system-ui, sans-serif"
        >
          {new Date().getDate()}
        </text>
      )}
    </MonoRoot>
  );
}

AskAiMono.displayName = 'hvBiAskAiMono';
BellMono.displayName = 'hvBiBellMono';
CalendarMono.displayName = 'hvBiCalendarMono';

export const hvBiAskAiMono: IconComponent = AskAiMono;
export const hvBiBellMono: IconComponent = BellMono;
export const hvBiCalendarMono: IconComponent = CalendarMono;
