export type BeamSize = 'sm' | 'md' | 'line';
export type BeamColorVariant = 'colorful' | 'mono' | 'ocean' | 'sunset';
export type BeamTheme = 'dark' | 'light';

export interface BeamPreset {
  ring: number;
  glow: number;
  bloom: number;
  innerShadow: string;
  saturation: number;
}

export const BEAM_PRESETS: Record<BeamSize, Record<BeamTheme, BeamPreset>> = {
  sm: {
    dark: {
      ring: 0.48,
      glow: 0.7,
      bloom: 0.8,
      innerShadow: 'rgba(255, 255, 255, 0.3)',
      saturation: 1.2,
    },
    light: {
      ring: 0.33,
      glow: 0.46,
      bloom: 0.54,
      innerShadow: 'rgba(0, 0, 0, 0.14)',
      saturation: 0.96,
    },
  },
  md: {
    dark: {
      ring: 0.48,
      glow: 0.7,
      bloom: 0.8,
      innerShadow: 'rgba(255, 255, 255, 0.27)',
      saturation: 1.2,
    },
    light: {
      ring: 0.33,
      glow: 0.46,
      bloom: 0.54,
      innerShadow: 'rgba(0, 0, 0, 0.14)',
      saturation: 0.96,
    },
  },
  line: {
    dark: {
      ring: 0.72,
      glow: 0.7,
      bloom: 0.8,
      innerShadow: 'rgba(255, 255, 255, 0.1)',
      saturation: 1.2,
    },
    light: {
      ring: 0.72,
      glow: 0.7,
      bloom: 0.8,
      innerShadow: 'rgba(0, 0, 0, 0.14)',
      saturation: 1.2,
    },
  },
};

export const BEAM_CORNER: Record<BeamSize, number> = { sm: 18, md: 16, line: 16 };
export const BEAM_RING_WIDTH = 1;
const LINE_HUE_RANGE_MAX = 13;
const MONO_FACTOR = 0.5;

export interface BeamOptions {
  size?: BeamSize;
  colorVariant?: BeamColorVariant;
  theme?: BeamTheme | 'auto';
  staticColors?: boolean;
  duration?: number;
  brightness?: number;
  saturation?: number;
  hueRange?: number;
  strength?: number;
}

export interface BeamSettings {
  size: BeamSize;
  colorVariant: BeamColorVariant;
  theme: BeamTheme;
  preset: BeamPreset;
  staticColors: boolean;
  duration: number;
  brightness: number;
  saturation: number;
  hueRange: number;
  strength: number;
}

function clamp01(value: number): number {
  return Math.min(1, Math.max(0, value));
}

/** Fills in the defaults and resolves "auto" against the document's theme. */
export function resolveBeamSettings(options: BeamOptions, documentTheme: BeamTheme): BeamSettings {
  const size = options.size ?? 'md';
  const colorVariant = options.colorVariant ?? 'colorful';
  const requested = options.theme ?? 'dark';
  const theme = requested === 'auto' ? documentTheme : requested;
  const preset = BEAM_PRESETS[size][theme];
  const hueRange = options.hueRange ?? 30;
  const strength = options.strength ?? 1;
  return {
    size,
    colorVariant,
    theme,
    preset,
    staticColors: (options.staticColors ?? false) || colorVariant === 'mono',
    duration: options.duration ?? (size === 'line' ? 2.4 : 1.96),
    brightness: options.brightness ?? 1.3,
    saturation: options.saturation ?? preset.saturation,
    hueRange: size === 'line' ? Math.min(hueRange, LINE_HUE_RANGE_MAX) : hueRange,
    strength: Number.isNaN(strength) ? 1 : clamp01(strength),
  };
}

export interface BeamLayerOpacities {
  ring: number;
  glow: number;
  bloom: number;
}

/** Each layer's opacity at a fade level: fade × preset × mono factor × strength. */
export function beamLayerOpacities(settings: BeamSettings, fade = 1): BeamLayerOpacities {
  const factor =
    clamp01(fade) * (settings.colorVariant === 'mono' ? MONO_FACTOR : 1) * settings.strength;
  return {
    ring: settings.preset.ring * factor,
    glow: settings.preset.glow * factor,
    bloom: settings.preset.bloom * factor,
  };
}

export type BeamPhase = 'inactive' | 'active' | 'fading';

export interface BeamState {
  phase: BeamPhase;
  /** Set while an activation's fade-in is still running. */
  fadingIn: boolean;
}

export type BeamEvent =
  { type: 'sync'; active: boolean } | { type: 'fadeInEnd' } | { type: 'fadeOutEnd' };

export interface BeamStep {
  state: BeamState;
  notify: 'activate' | 'deactivate' | null;
}

export function initialBeamState(active: boolean): BeamState {
  return active ? { phase: 'active', fadingIn: true } : { phase: 'inactive', fadingIn: false };
}

/**
 * The fade state machine. A beam asked to be active again while it fades out lets the
 * fade-out finish first; the next sync after it then starts a fresh fade-in.
 */
export function beamTransition(state: BeamState, event: BeamEvent): BeamStep {
  const stay: BeamStep = { state, notify: null };
  switch (event.type) {
    case 'sync':
      if (event.active && state.phase === 'inactive')
        return { state: { phase: 'active', fadingIn: true }, notify: null };
      if (!event.active && state.phase === 'active')
        return { state: { phase: 'fading', fadingIn: false }, notify: null };
      return stay;
    case 'fadeInEnd':
      if (state.phase === 'active' && state.fadingIn)
        return { state: { phase: 'active', fadingIn: false }, notify: 'activate' };
      return stay;
    case 'fadeOutEnd':
      if (state.phase === 'fading')
        return { state: { phase: 'inactive', fadingIn: false }, notify: 'deactivate' };
      return stay;
  }
}

export interface BeamFade {
  from: number;
  to: number;
  durationMs: number;
  easing: string;
}

export const BEAM_FADE_IN: BeamFade = { from: 0, to: 1, durationMs: 600, easing: 'ease' };
export const BEAM_FADE_OUT: BeamFade = { from: 1, to: 0, durationMs: 500, easing: 'ease' };

export interface BeamFadeView {
  /** The fade animation running in this state, if any. */
  fade: BeamFade | null;
  /** The fade level when no animation runs. */
  level: number;
  bloomShown: boolean;
}

export function beamFadeView(state: BeamState): BeamFadeView {
  if (state.phase === 'fading') return { fade: BEAM_FADE_OUT, level: 0, bloomShown: true };
  if (state.phase === 'inactive') return { fade: null, level: 0, bloomShown: false };
  return { fade: state.fadingIn ? BEAM_FADE_IN : null, level: 1, bloomShown: true };
}
