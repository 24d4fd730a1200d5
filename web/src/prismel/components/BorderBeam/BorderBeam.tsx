import { useCallback, useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import type { HTMLAttributes, ReactNode } from 'react';
import { beamStyleSheet } from './beam-css';
import {
  BEAM_CORNER,
  beamFadeView,
  beamTransition,
  initialBeamState,
  resolveBeamSettings,
} from './beam-model';
import type { BeamEvent, BeamOptions, BeamState } from './beam-model';
import { useDocumentTheme } from './use-document-theme';

export interface BorderBeamProps
  extends BeamOptions, Omit<HTMLAttributes<HTMLDivElement>, 'onAnimationEnd'> {
  children?: ReactNode;
  active?: boolean;
  /** Corner radius in pixels; measured from the first child when absent. */
  borderRadius?: number;
  onActivate?: () => void;
  onDeactivate?: () => void;
  /** Every animation end inside the beam, the beam's own and its child's. */
  onAnimationEnd?: (event: AnimationEvent) => void;
}

/** A light that travels round its child's border, fading in and out with `active`. */
export function BorderBeam({
  children,
  size,
  colorVariant,
  theme,
  staticColors,
  duration,
  active = true,
  borderRadius,
  brightness,
  saturation,
  hueRange,
  strength,
  onActivate,
  onDeactivate,
  onAnimationEnd,
  ...rest
}: BorderBeamProps) {
  const id = `beam${useId().replace(/[^A-Za-z0-9_-]/g, '')}`;
  const documentTheme = useDocumentTheme();
  const settings = resolveBeamSettings(
    {
      size,
      colorVariant,
      theme,
      staticColors,
      duration,
      brightness,
      saturation,
      hueRange,
      strength,
    },
    documentTheme,
  );

  const [state, setState] = useState<BeamState>(() => initialBeamState(active));
  const stateRef = useRef(state);
  const dispatch = useCallback(
    (event: BeamEvent) => {
      const step = beamTransition(stateRef.current, event);
      if (step.state === stateRef.current) return;
      stateRef.current = step.state;
      setState(step.state);
      if (step.notify === 'activate') onActivate?.();
      if (step.notify === 'deactivate') onDeactivate?.();
    },
    [onActivate, onDeactivate],
  );

  // Runs again after every phase change, so a beam switched back on during its
  // fade-out starts fading in as soon as the fade-out has ended.
  useEffect(() => {
    dispatch({ type: 'sync', active });
  }, [active, state, dispatch]);

  const wrapperRef = useRef<HTMLDivElement>(null);
  const [measuredRadius, setMeasuredRadius] = useState<number | null>(null);
  useLayoutEffect(() => {
    if (borderRadius !== undefined) return;
    const first = wrapperRef.current?.querySelector(':scope > :not([data-beam-layer]):not(style)');
    const style = first ? getComputedStyle(first) : null;
    // Some engines report only the shorthand; its first value is the top-left corner.
    const corner = [style?.borderTopLeftRadius, style?.borderRadius]
      .map((v) => Number.parseFloat(v ?? ''))
      .find((v) => Number.isFinite(v) && v > 0);
    setMeasuredRadius(corner ?? null);
  }, [children, borderRadius]);
  const radius = borderRadius ?? measuredRadius ?? BEAM_CORNER[settings.size];

  // A native listener: the event's name is the same in every engine the app runs in.
  const onAnimationEndRef = useRef(onAnimationEnd);
  useLayoutEffect(() => {
    onAnimationEndRef.current = onAnimationEnd;
  }, [onAnimationEnd]);
  useEffect(() => {
    const el = wrapperRef.current;
    if (!el) return;
    const listener = (event: AnimationEvent) => {
      onAnimationEndRef.current?.(event);
      if (event.animationName === `${id}-fade-in`) dispatch({ type: 'fadeInEnd' });
      else if (event.animationName === `${id}-fade-out`) dispatch({ type: 'fadeOutEnd' });
    };
    el.addEventListener('animationend', listener);
    return () => el.removeEventListener('animationend', listener);
  }, [id, dispatch]);

  const view = beamFadeView(state);
  return (
    <div {...rest} ref={wrapperRef} data-beam-id={id} data-beam-phase={state.phase}>
      <style>{beamStyleSheet(id, settings, state, radius)}</style>
      {children}
      <div data-beam-layer="glow" aria-hidden />
      <div data-beam-layer="ring" aria-hidden />
      {view.bloomShown && (
        <div data-beam-layer="bloom" aria-hidden>
          <span />
        </div>
      )}
    </div>
  );
}
