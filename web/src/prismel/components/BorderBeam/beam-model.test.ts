import { describe, expect, it } from 'vitest';
import {
  BEAM_FADE_IN,
  BEAM_FADE_OUT,
  beamFadeView,
  beamLayerOpacities,
  beamTransition,
  initialBeamState,
  resolveBeamSettings,
} from './beam-model';
import type { BeamEvent, BeamOptions, BeamState, BeamTheme } from './beam-model';
import { glowPalette, ringPalette } from './beam-palettes';

describe('beam settings', () => {
  it.each<[BeamOptions, BeamTheme, Partial<ReturnType<typeof resolveBeamSettings>>]>([
    [{}, 'light', { size: 'md', theme: 'dark', duration: 1.96, hueRange: 30, saturation: 1.2 }],
    [{ size: 'line' }, 'dark', { duration: 2.4, hueRange: 13 }],
    [{ size: 'line', hueRange: 8 }, 'dark', { hueRange: 8 }],
    [{ size: 'line', hueRange: 40 }, 'dark', { hueRange: 13 }],
    [{ size: 'md', hueRange: 40 }, 'dark', { hueRange: 40 }],
    [{ theme: 'auto' }, 'light', { theme: 'light', saturation: 0.96 }],
    [{ theme: 'auto' }, 'dark', { theme: 'dark', saturation: 1.2 }],
    [{ theme: 'light', saturation: 2 }, 'dark', { saturation: 2 }],
    [{ colorVariant: 'mono', staticColors: false }, 'dark', { staticColors: true }],
    [{ colorVariant: 'ocean' }, 'dark', { staticColors: false, brightness: 1.3 }],
    [{ staticColors: true, duration: 5 }, 'dark', { staticColors: true, duration: 5 }],
    [{ strength: 2 }, 'dark', { strength: 1 }],
    [{ strength: -1 }, 'dark', { strength: 0 }],
    [{ strength: 0.25 }, 'dark', { strength: 0.25 }],
  ])('%j in a %s document → %j', (options, documentTheme, expected) => {
    expect(resolveBeamSettings(options, documentTheme)).toMatchObject(expected);
  });
});

describe('layer opacities', () => {
  it.each<[BeamOptions, number, [number, number, number]]>([
    [{ size: 'md', theme: 'dark' }, 1, [0.48, 0.7, 0.8]],
    [{ size: 'md', theme: 'light' }, 1, [0.33, 0.46, 0.54]],
    [{ size: 'sm', theme: 'dark' }, 1, [0.48, 0.7, 0.8]],
    [{ size: 'sm', theme: 'light' }, 1, [0.33, 0.46, 0.54]],
    [{ size: 'line', theme: 'dark' }, 1, [0.72, 0.7, 0.8]],
    [{ size: 'line', theme: 'light' }, 1, [0.72, 0.7, 0.8]],
    [{ colorVariant: 'mono' }, 1, [0.24, 0.35, 0.4]],
    [{ strength: 0.5 }, 1, [0.24, 0.35, 0.4]],
    [{ strength: 2 }, 1, [0.48, 0.7, 0.8]],
    [{ strength: 0 }, 1, [0, 0, 0]],
    [{}, 0.5, [0.24, 0.35, 0.4]],
    [{}, 0, [0, 0, 0]],
    [{ colorVariant: 'mono', strength: 0.5, size: 'line' }, 0.5, [0.09, 0.0875, 0.1]],
  ])('%j at fade %s → ring, glow, bloom %j', (options, fade, [ring, glow, bloom]) => {
    const o = beamLayerOpacities(resolveBeamSettings(options, 'dark'), fade);
    expect(o.ring).toBeCloseTo(ring, 6);
    expect(o.glow).toBeCloseTo(glow, 6);
    expect(o.bloom).toBeCloseTo(bloom, 6);
  });
});

describe('fade state machine', () => {
  const active: BeamState = { phase: 'active', fadingIn: false };
  const fadingIn: BeamState = { phase: 'active', fadingIn: true };
  const fading: BeamState = { phase: 'fading', fadingIn: false };
  const inactive: BeamState = { phase: 'inactive', fadingIn: false };
  const on: BeamEvent = { type: 'sync', active: true };
  const off: BeamEvent = { type: 'sync', active: false };

  it.each([
    [true, fadingIn],
    [false, inactive],
  ])('starts with active %s as %j', (isActive, expected) => {
    expect(initialBeamState(isActive)).toEqual(expected);
  });

  it.each<[string, BeamState, BeamEvent, BeamState, string | null]>([
    ['inactive, switched on', inactive, on, fadingIn, null],
    ['inactive, still off', inactive, off, inactive, null],
    ['fade-in ends', fadingIn, { type: 'fadeInEnd' }, active, 'activate'],
    ['active, switched off', active, off, fading, null],
    ['fading in, switched off', fadingIn, off, fading, null],
    ['active, still on', active, on, active, null],
    ['fading, switched on again', fading, on, fading, null],
    ['fading, still off', fading, off, fading, null],
    ['fade-out ends', fading, { type: 'fadeOutEnd' }, inactive, 'deactivate'],
    ['a stray fade-in end', active, { type: 'fadeInEnd' }, active, null],
    ['a fade-in end after switching off', fading, { type: 'fadeInEnd' }, fading, null],
    ['a stray fade-out end', active, { type: 'fadeOutEnd' }, active, null],
    ['a fade-out end while inactive', inactive, { type: 'fadeOutEnd' }, inactive, null],
  ])('%s', (_, from, event, to, notify) => {
    const step = beamTransition(from, event);
    expect(step.state).toEqual(to);
    expect(step.notify).toBe(notify);
  });

  it('switched on during the fade-out fades in again only after the fade-out ends', () => {
    let state = active;
    const notices: (string | null)[] = [];
    for (const event of [off, on, { type: 'fadeOutEnd' }, on, { type: 'fadeInEnd' }] as const) {
      const step = beamTransition(state, event);
      state = step.state;
      notices.push(step.notify);
    }
    expect(state).toEqual(active);
    expect(notices).toEqual([null, null, 'deactivate', null, 'activate']);
  });

  it.each<[BeamState, typeof BEAM_FADE_IN | null, number, boolean]>([
    [inactive, null, 0, false],
    [fadingIn, BEAM_FADE_IN, 1, true],
    [active, null, 1, true],
    [fading, BEAM_FADE_OUT, 0, true],
  ])('%j runs fade %j, rests at %s, bloom shown %s', (state, fade, level, bloom) => {
    expect(beamFadeView(state)).toEqual({ fade, level, bloomShown: bloom });
  });

  it('fades in over 0.6 s and out over 0.5 s, both eased', () => {
    expect(BEAM_FADE_IN).toEqual({ from: 0, to: 1, durationMs: 600, easing: 'ease' });
    expect(BEAM_FADE_OUT).toEqual({ from: 1, to: 0, durationMs: 500, easing: 'ease' });
  });
});

describe('palettes', () => {
  it.each([
    ['md', 9],
    ['line', 9],
    ['sm', 8],
  ] as const)('%s has %i ellipses in every variant', (size, count) => {
    for (const variant of ['colorful', 'mono', 'ocean', 'sunset'] as const) {
      expect(ringPalette(size, variant)).toHaveLength(count);
    }
  });

  it('shrinks the md glow to 90 % in whole pixels at alpha 0.45, mono 0.225', () => {
    const glow = glowPalette('md', 'colorful');
    expect(glow[0]).toMatchObject({ rgb: [255, 50, 100], size: [63, 36], alpha: 0.45 });
    expect(glow[4]?.size).toEqual([162, 29]);
    expect(glowPalette('md', 'mono').every((e) => e.alpha === 0.225)).toBe(true);
  });

  it('keeps the small glow between 30 and 50 % (mono 15 to 25 %)', () => {
    const alphas = glowPalette('sm', 'colorful').map((e) => e.alpha);
    expect(Math.min(...alphas)).toBeGreaterThanOrEqual(0.3);
    expect(Math.max(...alphas)).toBeLessThanOrEqual(0.5);
    const mono = glowPalette('sm', 'mono').map((e) => e.alpha);
    expect(Math.min(...mono)).toBeGreaterThanOrEqual(0.15);
    expect(Math.max(...mono)).toBeLessThanOrEqual(0.25);
  });
});
