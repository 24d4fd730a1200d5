import { useEffect, useRef, useState } from 'react';
import type { CSSProperties } from 'react';
import { COVER_COLORS, coverTheme } from './cover-theme';
import { toPath } from './geometry';
import { ICON_STATES, LOGO_PETALS } from './icons';
import type { IconState } from './icons';
import { startSplashLoop } from './splash-loop';
import type { SplashView } from './splash-loop';
import './HvLoading.css';

const SVG_NS = 'http://www.w3.org/2000/svg';
const FADE_MS = 400;

export interface HvLoadingProps {
  fadeOut?: boolean;
  onFadeOutComplete?: () => void;
}

function fade(element: Element | null, opacity: number, durationMs: number) {
  if (!(element instanceof SVGElement || element instanceof HTMLElement)) return;
  element.style.transition = durationMs > 0 ? `opacity ${durationMs}ms linear` : 'none';
  element.style.opacity = String(opacity);
}

function drawDetails(group: SVGGElement, state: IconState | null) {
  group.replaceChildren();
  for (const detail of state?.details ?? []) {
    const path = document.createElementNS(SVG_NS, 'path');
    if (detail.kind === 'shape') {
      path.setAttribute('d', toPath(detail.outline));
      path.setAttribute('fill', detail.fill);
    } else {
      path.setAttribute('d', detail.d);
      path.setAttribute('fill', 'none');
      path.setAttribute('stroke', detail.stroke);
      path.setAttribute('stroke-width', String(detail.width));
      path.setAttribute('stroke-linecap', 'round');
      path.setAttribute('stroke-linejoin', 'round');
    }
    group.appendChild(path);
  }
}

/** The boot splash: covers the window until the first screen is painted, then fades out. */
export function HvLoading({ fadeOut = false, onFadeOutComplete }: HvLoadingProps) {
  const [theme] = useState(() => coverTheme());
  const colors = COVER_COLORS[theme];
  const overlay = useRef<SVGSVGElement>(null);
  const shapes = useRef<SVGGElement>(null);
  const accent = useRef<SVGPathElement>(null);
  const main = useRef<SVGPathElement>(null);
  const details = useRef<SVGGElement>(null);
  const label = useRef<HTMLDivElement>(null);
  const completed = useRef(false);
  const onComplete = useRef(onFadeOutComplete);
  onComplete.current = onFadeOutComplete;

  useEffect(() => {
    const view: SplashView = {
      setOverlay: (opacity, ms) => fade(overlay.current, opacity, ms),
      setShapesVisible: (opacity, ms) => fade(shapes.current, opacity, ms),
      setShapes: (a, m) => {
        accent.current?.setAttribute('d', a);
        main.current?.setAttribute('d', m);
      },
      setFills: (a, m) => {
        accent.current?.setAttribute('fill', a);
        main.current?.setAttribute('fill', m);
      },
      setLabel: (text, color) => {
        if (!label.current) return;
        label.current.textContent = text;
        label.current.style.color = color;
      },
      setDetails: (state, opacity, ms) => {
        const group = details.current;
        if (!group) return;
        if (state) drawDetails(group, state);
        else group.replaceChildren();
        fade(group, opacity, ms);
      },
    };
    // The loop owns its timers; stopping it on unmount (or StrictMode's rehearsal) ends them all.
    return startSplashLoop(view, { states: ICON_STATES, textColor: colors.text });
  }, [colors.text]);

  useEffect(() => {
    if (!fadeOut) return;
    // The transition's end is the signal; the timer covers a tab that never renders it.
    const timer = setTimeout(() => finish(), FADE_MS + 150);
    return () => clearTimeout(timer);
  }, [fadeOut]);

  function finish() {
    if (completed.current) return;
    completed.current = true;
    onComplete.current?.();
  }

  const style = {
    '--hv-cover-bg': colors.background,
    '--hv-cover-text': colors.text,
  } as CSSProperties;

  return (
    <div
      className={`hv-loading${fadeOut ? ' hv-loading--fading' : ''}`}
      style={style}
      data-testid="hv-loading"
      data-theme-cover={theme}
      role="status"
      aria-label="Loading Halvenrod"
      onTransitionEnd={(event) => {
        if (fadeOut && event.target === event.currentTarget && event.propertyName === 'opacity') {
          finish();
        }
      }}
    >
      <div className="hv-loading__group">
        <div className="hv-loading__icon">
          <svg className="hv-loading__shapes" viewBox="0 0 24 24" aria-hidden="true">
            <g ref={shapes} style={{ opacity: 0 }}>
              <path ref={accent} className="hv-loading__accent" />
              <path ref={main} />
              <g ref={details} />
            </g>
          </svg>
          <svg ref={overlay} className="hv-loading__logo" viewBox="0 0 24 24" aria-hidden="true">
            <g transform="rotate(-55 12 12)">
              {LOGO_PETALS.map((petal) => (
                <path key={petal.fill} d={petal.d} fill={petal.fill} />
              ))}
            </g>
          </svg>
        </div>
        <div ref={label} className="hv-loading__label" aria-hidden="true">
          Halvenrod
        </div>
      </div>
    </div>
  );
}
