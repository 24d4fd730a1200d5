import { BEAM_RING_WIDTH, beamFadeView, beamLayerOpacities } from './beam-model';
import type { BeamSettings, BeamState, BeamTheme } from './beam-model';
import { glowPalette, ringPalette } from './beam-palettes';
import type { BeamEllipse } from './beam-palettes';

export const ANGLE_VAR = '--hv-beam-angle';
export const FADE_VAR = '--hv-beam-fade';
const GLOW_BAND = 28;

const SWEEP_AT = [57, 60, 63, 66, 69, 72, 75];
const SWEEP_ALPHA: Record<BeamTheme, number[]> = {
  dark: [0.1, 0.3, 0.6, 0.75, 0.6, 0.3, 0.1],
  light: [0.08, 0.2, 0.4, 0.55, 0.4, 0.2, 0.08],
};
const BLOOM_AT = [58, 62, 66, 70, 74, 78, 82];
const BLOOM_ALPHA: Record<BeamTheme, number[]> = {
  dark: [0.03, 0.15, 0.4, 0.85, 0.4, 0.15, 0.03],
  light: [0.02, 0.1, 0.28, 0.6, 0.28, 0.1, 0.02],
};

const num = (n: number) => String(Math.round(n * 10000) / 10000);

function sweep(
  theme: BeamTheme,
  at: number[],
  alphas: number[],
  clearFrom: number,
  clearTo: number,
) {
  const rgb = theme === 'dark' ? '255, 255, 255' : '0, 0, 0';
  const stops = at.map((p, i) => `rgba(${rgb}, ${alphas[i]}) ${p}%`);
  return `conic-gradient(from var(${ANGLE_VAR}), transparent 0%, transparent ${clearFrom}%, ${stops.join(', ')}, transparent ${clearTo}%, transparent 100%)`;
}

function conicMask(opaqueFrom: number, opaqueTo: number) {
  const lead = opaqueFrom - 22;
  const tail = opaqueTo + 15;
  return `conic-gradient(from var(${ANGLE_VAR}), transparent 0%, transparent ${lead}%, rgba(0, 0, 0, 0.1) ${lead + 6}%, rgba(0, 0, 0, 0.35) ${lead + 14}%, #000 ${opaqueFrom}%, #000 ${opaqueTo}%, rgba(0, 0, 0, 0.35) ${opaqueTo + 6}%, rgba(0, 0, 0, 0.1) ${opaqueTo + 12}%, transparent ${tail}%, transparent 100%)`;
}

function ellipses(list: (BeamEllipse & { alpha?: number })[]) {
  return list
    .map(
      (e) =>
        `radial-gradient(${e.size[0]}px ${e.size[1]}px at ${e.at}, rgba(${e.rgb.join(', ')}, ${e.alpha ?? 1}), transparent)`,
    )
    .join(', ');
}

// A band along the inside of the border (the content box cut out of the whole box),
// then narrowed to the moving sector by the conic mask.
function bandMask(conic: string) {
  const full = 'linear-gradient(#000 0 0)';
  return [
    `mask: ${conic}, ${full} content-box, ${full};`,
    'mask-composite: intersect, exclude;',
    `-webkit-mask: ${conic}, ${full} content-box, ${full};`,
    '-webkit-mask-composite: source-in, xor;',
  ].join(' ');
}

// The glow's band: 28 px in from each edge, fading inward, so that a short box is not
// left with a hard seam where two bands meet.
function edgeBandMask(conic: string) {
  const edges = ['to bottom', 'to top', 'to right', 'to left']
    .map((dir) => `linear-gradient(${dir}, #000, transparent ${GLOW_BAND}px)`)
    .join(', ');
  return [
    `mask: ${conic}, ${edges};`,
    'mask-composite: intersect, add, add, add, add;',
    `-webkit-mask: ${conic}, ${edges};`,
    '-webkit-mask-composite: source-in, source-over, source-over, source-over, source-over;',
  ].join(' ');
}

/** The style rules of one beam instance, keyed by its id. */
export function beamStyleSheet(
  id: string,
  settings: BeamSettings,
  state: BeamState,
  radius: number,
): string {
  const root = `[data-beam-id="${id}"]`;
  const view = beamFadeView(state);
  const o = beamLayerOpacities(settings);
  const filters = `brightness(${settings.brightness.toFixed(2)}) saturate(${settings.saturation.toFixed(2)})`;
  const h = settings.hueRange;
  const drift = settings.staticColors
    ? `filter: ${filters};`
    : `animation: ${id}-hue 12s ease-in-out infinite;`;
  const animations = [`${id}-spin ${settings.duration}s linear infinite`];
  if (view.fade) {
    const name = view.fade.to === 1 ? `${id}-fade-in` : `${id}-fade-out`;
    animations.push(`${name} ${view.fade.durationMs}ms ${view.fade.easing} forwards`);
  }
  const mask = conicMask(52, 80);
  const palette = ellipses(ringPalette(settings.size, settings.colorVariant));
  const glow = ellipses(glowPalette(settings.size, settings.colorVariant));
  const small = settings.size === 'sm';
  const glowMask = small
    ? `mask: ${conicMask(46, 82)}; -webkit-mask: ${conicMask(46, 82)};`
    : edgeBandMask(mask);

  return `
@property ${ANGLE_VAR} { syntax: '<angle>'; inherits: true; initial-value: 0deg; }
@property ${FADE_VAR} { syntax: '<number>'; inherits: true; initial-value: 0; }
@keyframes ${id}-spin { from { ${ANGLE_VAR}: 0deg; } to { ${ANGLE_VAR}: 360deg; } }
@keyframes ${id}-fade-in { from { ${FADE_VAR}: 0; } to { ${FADE_VAR}: 1; } }
@keyframes ${id}-fade-out { from { ${FADE_VAR}: 1; } to { ${FADE_VAR}: 0; } }
@keyframes ${id}-hue {
  0%, 100% { filter: hue-rotate(${-h}deg) ${filters}; }
  50% { filter: hue-rotate(${h}deg) ${filters}; }
}
${root} { position: relative; border-radius: ${radius}px; overflow: hidden; isolation: isolate; ${FADE_VAR}: ${view.level}; animation: ${animations.join(', ')}; }
${root} > [data-beam-layer] { position: absolute; inset: 0; border-radius: inherit; pointer-events: none; box-sizing: border-box; }
${root} > [data-beam-layer="ring"] { z-index: 2; padding: ${BEAM_RING_WIDTH}px; background: ${sweep(settings.theme, SWEEP_AT, SWEEP_ALPHA[settings.theme], 54, 78)}, ${palette}; ${bandMask(mask)} opacity: calc(var(${FADE_VAR}) * ${num(o.ring)}); ${drift} }
${root} > [data-beam-layer="glow"] { z-index: 1; background: ${glow}; box-shadow: inset 0 0 ${small ? 5 : 9}px 1px ${settings.preset.innerShadow}; ${glowMask} opacity: calc(var(${FADE_VAR}) * ${num(o.glow)}); ${drift} }
${root} > [data-beam-layer="bloom"] { z-index: 3; filter: blur(8px) ${filters}; opacity: calc(var(${FADE_VAR}) * ${num(o.bloom)}); }
${root} > [data-beam-layer="bloom"] > span { position: absolute; inset: 0; border-radius: inherit; padding: ${BEAM_RING_WIDTH}px; background: ${sweep(settings.theme, BLOOM_AT, BLOOM_ALPHA[settings.theme], 56, 84)}, ${palette}; ${bandMask(mask)} }
`;
}
