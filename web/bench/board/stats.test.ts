import { describe, expect, it } from 'vitest';
import { translateX } from './measure';
import { median, quantile, shareWithinFloor, summarize } from './stats';

describe('quantile', () => {
  it.each<[number[], number, number]>([
    [[5], 0.5, 5],
    [[3, 1, 2], 0.5, 2],
    [[4, 1, 3, 2], 0.5, 2.5],
    [[10, 20], 0.95, 19.5],
    [[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21], 0.95, 20],
    [[7, 1], 0, 1],
    [[7, 1], 1, 7],
  ])('of %j at %s is %s', (samples, q, expected) => {
    expect(quantile(samples, q)).toBeCloseTo(expected, 10);
  });

  it('leaves the samples in their order and refuses none', () => {
    const samples = [3, 1, 2];
    expect(median(samples)).toBe(2);
    expect(samples).toEqual([3, 1, 2]);
    expect(() => median([])).toThrow('no samples');
  });

  it('summarizes median, p95 and max', () => {
    expect(summarize([40, 10, 30, 20])).toEqual({ median: 25, p95: 38.5, max: 40 });
  });
});

describe('shareWithinFloor', () => {
  const at = (lags: number[], indexes = lags.map((_, i) => i)) =>
    lags.map((lagMs, i) => ({ index: indexes[i]!, lagMs }));

  it('counts a move within one frame of the floor at its place, the frame itself included', () => {
    // 20 is exactly the floor plus one frame; 21.5 and a lost move are not within.
    expect(shareWithinFloor(at([4, 20, 21.5, Infinity]), [4, 4, 5, 4], 16)).toBe(0.5);
    expect(shareWithinFloor(at([4, 20, 21, 3]), [4, 4, 5, 4], 16)).toBe(1);
  });

  it('compares a move with the floor move at the same place, not the same count', () => {
    // The second move jumped to the end of the path, where the floor was slow.
    expect(shareWithinFloor(at([10, 40], [0, 3]), [1, 1, 1, 30], 16)).toBe(1);
    expect(shareWithinFloor(at([10, 40], [0, 1]), [1, 1, 1, 30], 16)).toBe(0.5);
  });

  it('refuses an empty drag and a place the floor never reached', () => {
    expect(() => shareWithinFloor([], [1], 16)).toThrow('no moves');
    expect(() => shareWithinFloor(at([1], [5]), [1, 1], 16)).toThrow('no move 5');
  });
});

describe('translateX', () => {
  it.each<[string, number | undefined]>([
    ['translate3d(12.5px, 3px, 0)', 12.5],
    ['translate3d(-40px, 0px, 0) scaleX(1) scaleY(1)', -40],
    ['translate(7px, 1px)', 7],
    ['translateX(3px)', 3],
    ['rotate(2deg)', undefined],
    ['', undefined],
  ])('reads %j as %s', (transform, x) => {
    expect(translateX(transform)).toBe(x);
  });
});
