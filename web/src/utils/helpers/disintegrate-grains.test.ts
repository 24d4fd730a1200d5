import { describe, expect, it } from 'vitest';
import {
  SAND,
  makeGrains,
  overlayBox,
  paintFrame,
  samplingStep,
  stepGrain,
  visibleBox,
} from './disintegrate-grains';
import type { Grains, Picture } from './disintegrate-grains';

/** A picture of `width` × `height` whose every pixel is this RGBA value. */
function solid(width: number, height: number, rgba: number[]): Picture {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let p = 0; p < data.length; p += 4) data.set(rgba, p);
  return { width, height, data };
}

/** One grain at (x, y) with the given motion, as `makeGrains` would store it. */
function grain(values: Partial<Record<Exclude<keyof Grains, 'count'>, number>>): Grains {
  const g = makeGrains(solid(1, 1, [10, 20, 30, 255]), () => 0.5);
  for (const [key, value] of Object.entries(values))
    g[key as Exclude<keyof Grains, 'count'>][0] = value;
  return g;
}

describe('visibleBox', () => {
  it.each([
    [
      'inside',
      { left: 10, top: 20, width: 100, height: 50 },
      { left: 10, top: 20, width: 100, height: 50 },
    ],
    [
      'half above the window',
      { left: 0, top: -25, width: 100, height: 50 },
      { left: 0, top: 0, width: 100, height: 25 },
    ],
    [
      'past the right edge',
      { left: 750, top: 0, width: 100, height: 10 },
      { left: 750, top: 0, width: 50, height: 10 },
    ],
    ['under 1 px high on screen', { left: 0, top: 599.5, width: 100, height: 50 }, null],
    ['outside', { left: 900, top: 0, width: 100, height: 50 }, null],
    ['without size', { left: 0, top: 0, width: 0, height: 50 }, null],
  ])('%s', (_, rect, expected) => {
    expect(visibleBox(rect, 800, 600)).toEqual(expected);
  });

  it('places the overlay a rise above the box and makes it two rises taller', () => {
    expect(overlayBox({ left: 5, top: 100, width: 200.4, height: 40 })).toEqual({
      left: 5,
      top: 28,
      width: 200,
      height: 184,
    });
  });
});

describe('samplingStep', () => {
  it.each([
    [0, 0, 1],
    [300, 200, 1],
    [400, 350, 1],
    [800, 400, 2],
    [1600, 900, 3],
    [3000, 3000, 8],
  ])('%i × %i samples every %i px', (width, height, step) => {
    expect(samplingStep(width, height)).toBe(step);
  });

  it.each([
    [200, 100],
    [1600, 900],
    [1200, 1200],
  ])('keeps a %i × %i picture near the grain cap', (width, height) => {
    const { count } = makeGrains(solid(width, height, [0, 0, 0, 255]));
    expect(count).toBe(
      Math.ceil(width / samplingStep(width, height)) *
        Math.ceil(height / samplingStep(width, height)),
    );
    expect(count).toBeLessThan(SAND.maxGrains * 1.3);
  });
});

describe('makeGrains', () => {
  it('keeps each pixel’s colour and alpha, and skips nearly clear ones', () => {
    const picture = solid(3, 1, [1, 2, 3, 255]);
    picture.data.set([9, 9, 9, 19], 4);
    picture.data.set([4, 5, 6, 20], 8);
    const g = makeGrains(picture, () => 0);
    expect(g.count).toBe(2);
    expect([...g.x.subarray(0, 2)]).toEqual([0, 2]);
    expect([...g.y.subarray(0, 2)]).toEqual([SAND.rise, SAND.rise]);
    expect([g.red[1], g.green[1], g.blue[1]]).toEqual([4, 5, 6]);
    expect(g.alpha[0]).toBe(1);
    expect(g.alpha[1]).toBeCloseTo(20 / 255);
  });

  it.each([
    // random, x of 100: delay, drift, spread, rise
    [0, 0, [0, -8.5, -7, 25.2]],
    [0, 50, [0.2, -8.5, -7, 25.2]],
    [0.999999, 99, [0.646, 25.5, 7, 86.4]],
    [0.5, 0, [0.125, 8.5, 0, 55.8]],
  ])(
    'with random %f a grain at x %i moves by its table',
    (random, x, [delay, drift, spread, rise]) => {
      const picture = solid(100, 1, [0, 0, 0, 0]);
      picture.data[x * 4 + 3] = 255;
      const g = makeGrains(picture, () => random);
      expect(g.count).toBe(1);
      expect(g.delay[0]).toBeCloseTo(delay!, 3);
      expect(g.drift[0]).toBeCloseTo(drift!, 3);
      expect(g.spread[0]).toBeCloseTo(spread!, 3);
      expect(g.rise[0]).toBeCloseTo(rise!, 3);
    },
  );
});

describe('stepGrain', () => {
  const g = grain({ x: 10, y: 100, alpha: 0.8, delay: 0.5, drift: 20, spread: 4, rise: 50 });
  it.each([
    ['before its delay: in place at full alpha', 0.2, { x: 10, y: 100, alpha: 0.8 }],
    ['at its delay', 0.5, { x: 10, y: 100, alpha: 0.8 }],
    // life 0.5: x + 20·0.5 + 4·0.25; y − 50·0.5 + 50·0.28·0.25; alpha·(1 − 0.25)
    ['halfway through its life', 0.75, { x: 21, y: 78.5, alpha: 0.6 }],
    ['at the end of its life', 1, null],
  ])('%s', (_, t, expected) => {
    const state = stepGrain(g, 0, t);
    if (expected === null) return expect(state).toBeNull();
    expect(state!.x).toBeCloseTo(expected.x);
    expect(state!.y).toBeCloseTo(expected.y);
    expect(state!.alpha).toBeCloseTo(expected.alpha);
  });
});

describe('paintFrame', () => {
  it('clears the buffer and sets one pixel per visible grain with its colour and alpha', () => {
    const g = grain({ x: 1, y: 2, alpha: 0.5, delay: 0.9 });
    const buffer = new Uint8ClampedArray(4 * 3 * 4).fill(7);
    expect(paintFrame(g, 0, buffer, 4)).toBe(1);
    const at = (x: number, y: number) => [...buffer.subarray((y * 4 + x) * 4, (y * 4 + x) * 4 + 4)];
    expect(at(1, 2)).toEqual([10, 20, 30, 128]);
    expect(buffer.reduce((sum, v) => sum + v, 0)).toBe(10 + 20 + 30 + 128);
  });

  it.each([
    ['gone', { x: 1, y: 1, delay: 0 }, 1, 0],
    ['outside the buffer', { x: -1, y: 1, delay: 0.9 }, 0, 1],
    ['below the buffer', { x: 1, y: 3, delay: 0.9 }, 0, 1],
  ])('paints nothing for a grain %s', (_, values, t, alive) => {
    const buffer = new Uint8ClampedArray(4 * 3 * 4).fill(7);
    expect(paintFrame(grain(values), t, buffer, 4)).toBe(alive);
    expect(buffer.every((v) => v === 0)).toBe(true);
  });
});
