import { describe, expect, it } from 'vitest';
import { nextStatePosition } from './use-task-state-create';

describe('nextStatePosition', () => {
  it.each<[string, { position?: number }[], number]>([
    ['after 1, 2, 5', [{ position: 1 }, { position: 5 }, { position: 2 }], 6],
    ['a space without states', [], 1],
    ['states without a position count as 0', [{}, { position: 3 }], 4],
    ['a fractional position counts by its whole part', [{ position: 2.7 }], 3],
  ])('%s', (_name, states, next) => {
    expect(nextStatePosition(states)).toBe(next);
  });
});
