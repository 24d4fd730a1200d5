import { describe, expect, it } from 'vitest';
import { backoffBase, backoffWait } from './backoff';

describe('backoffBase', () => {
  it.each([
    [0, 1000],
    [1, 1000],
    [2, 2000],
    [3, 4000],
    [4, 8000],
    [5, 16000],
    [6, 30000],
    [7, 30000],
    [40, 30000],
  ])('attempt %i waits %i ms before jitter', (attempt, ms) => {
    expect(backoffBase(attempt)).toBe(ms);
  });
});

describe('backoffWait', () => {
  it.each([
    // attempt, random, expected
    [0, 0, 1000],
    [0, 0.999999, 1200],
    [0, 0.5, 1100],
    [2, 0, 2000],
    [2, 0.999999, 2400],
    [5, 0.999999, 19200],
    [6, 0, 30000],
    [6, 0.999999, 36000],
    // A source that breaks its contract still never passes the 20 % bound.
    [6, 1, 36000],
    [6, 1.5, 36000],
  ])('attempt %i with random %f waits %i ms', (attempt, random, ms) => {
    expect(backoffWait(attempt, () => random)).toBe(ms);
  });

  it('reaches both ends of the jitter range for a uniform source', () => {
    const seen = new Set<number>();
    for (let i = 0; i <= 200; i++) seen.add(backoffWait(0, () => (i + 0.5) / 201) - 1000);
    expect(Math.min(...seen)).toBe(0);
    expect(Math.max(...seen)).toBe(200);
    expect(seen.size).toBe(201);
  });
});
