// The sand of the delete effect: where it starts, how each grain moves, and one frame of it.

export const SAND = {
  durationMs: 1000,
  drift: 34,
  spread: 14,
  rise: 72,
  gravity: 0.28,
  maxElements: 8,
  revealDelayMs: 120,
  maxGrains: 140_000,
  panelArea: 320_000,
  panelNodes: 900,
  styledNodes: 1200,
  layer: 2000,
} as const;

/** The smallest alpha (of 255) a picture's pixel needs to become a grain. */
const MIN_ALPHA = 20;

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The part of `rect` inside a window of this size, or null when under 1 px either way. */
export function visibleBox(rect: Box, viewportWidth: number, viewportHeight: number): Box | null {
  const left = Math.max(0, rect.left);
  const top = Math.max(0, rect.top);
  const width = Math.min(viewportWidth, rect.left + rect.width) - left;
  const height = Math.min(viewportHeight, rect.top + rect.height) - top;
  return width < 1 || height < 1 ? null : { left, top, width, height };
}

/** The overlay over a visible box: as wide, and a rise taller above and below. */
export function overlayBox(visible: Box): Box {
  const width = Math.round(visible.width);
  const height = Math.round(visible.height) + 2 * SAND.rise;
  return { left: visible.left, top: visible.top - SAND.rise, width, height };
}

/** The sampling step that keeps a picture's grains near the per-element cap. */
export function samplingStep(width: number, height: number): number {
  return Math.max(1, Math.round(Math.sqrt((width * height) / SAND.maxGrains)));
}

/** Grains in flat arrays, one index per grain. */
export interface Grains {
  count: number;
  x: Float32Array;
  y: Float32Array;
  red: Uint8Array;
  green: Uint8Array;
  blue: Uint8Array;
  alpha: Float32Array;
  delay: Float32Array;
  drift: Float32Array;
  spread: Float32Array;
  rise: Float32Array;
}

export interface Picture {
  width: number;
  height: number;
  data: Uint8ClampedArray;
}

/**
 * Turns a picture into grains. Their y is offset down by the rise because the overlay
 * starts that much higher than the picture, so that grains can leave its top edge.
 */
export function makeGrains(picture: Picture, random: () => number = Math.random): Grains {
  const { width, height, data } = picture;
  const step = samplingStep(width, height);
  const capacity = Math.ceil(width / step) * Math.ceil(height / step);
  const grains: Grains = {
    count: 0,
    x: new Float32Array(capacity),
    y: new Float32Array(capacity),
    red: new Uint8Array(capacity),
    green: new Uint8Array(capacity),
    blue: new Uint8Array(capacity),
    alpha: new Float32Array(capacity),
    delay: new Float32Array(capacity),
    drift: new Float32Array(capacity),
    spread: new Float32Array(capacity),
    rise: new Float32Array(capacity),
  };
  for (let y = 0; y < height; y += step) {
    for (let x = 0; x < width; x += step) {
      const p = (y * width + x) * 4;
      const a = data[p + 3]!;
      if (a < MIN_ALPHA) continue;
      const i = grains.count++;
      grains.x[i] = x;
      grains.y[i] = y + SAND.rise;
      grains.red[i] = data[p]!;
      grains.green[i] = data[p + 1]!;
      grains.blue[i] = data[p + 2]!;
      grains.alpha[i] = a / 255;
      grains.delay[i] = (x / width) * 0.4 + random() * 0.25;
      grains.drift[i] = (random() - 0.25) * SAND.drift;
      grains.spread[i] = (random() - 0.5) * SAND.spread;
      grains.rise[i] = SAND.rise * (0.35 + random() * 0.85);
    }
  }
  return grains;
}

export interface GrainState {
  x: number;
  y: number;
  alpha: number;
}

/**
 * Where grain `i` is at time `t` (0..1 of the animation), or null once it is gone.
 * Movement is measured from the grain's start, so a frame never depends on the one before.
 */
export function stepGrain(grains: Grains, i: number, t: number): GrainState | null {
  const delay = grains.delay[i]!;
  const life = (t - delay) / (1 - delay);
  const x = grains.x[i]!;
  const y = grains.y[i]!;
  const alpha = grains.alpha[i]!;
  if (life >= 1) return null;
  if (life <= 0) return { x, y, alpha };
  const rise = grains.rise[i]!;
  return {
    x: x + grains.drift[i]! * life + grains.spread[i]! * life * life,
    y: y - rise * life + rise * SAND.gravity * life * life,
    alpha: alpha * (1 - life * life),
  };
}

/**
 * Clears `buffer` (RGBA, `width` pixels a row) and sets one pixel per visible grain: the
 * grain's colour at its current alpha. Returns how many grains are still there.
 */
export function paintFrame(
  grains: Grains,
  t: number,
  buffer: Uint8ClampedArray,
  width: number,
): number {
  buffer.fill(0);
  const height = buffer.length / 4 / width;
  let alive = 0;
  for (let i = 0; i < grains.count; i++) {
    const state = stepGrain(grains, i, t);
    if (!state) continue;
    alive++;
    const x = Math.round(state.x);
    const y = Math.round(state.y);
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    const p = (y * width + x) * 4;
    buffer[p] = grains.red[i]!;
    buffer[p + 1] = grains.green[i]!;
    buffer[p + 2] = grains.blue[i]!;
    buffer[p + 3] = Math.round(state.alpha * 255);
  }
  return alive;
}
