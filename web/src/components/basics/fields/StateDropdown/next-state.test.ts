import { describe, expect, it } from 'vitest';
import type { StateType } from '../../../../js/types';
import { nextState } from './next-state';

// Two columns share a name, as when a space was made from a template and then extended.
const STATES: StateType[] = [
  { id: 'a', value: 'todo', position: 1 },
  { id: 'b', value: 'doing', position: 2 },
  { id: 'c', value: 'doing', position: 3 },
  { id: 'd', value: 'done', position: 4 },
];

describe('nextState', () => {
  it.each<[string | null | undefined, string | undefined]>([
    ['a', 'b'],
    ['b', 'c'],
    // The second of the two "doing" columns moves on, never back to the first.
    ['c', 'd'],
    ['d', 'a'],
    [undefined, 'a'],
    [null, 'a'],
    ['', 'a'],
    ['gone', 'a'],
  ])('after %j comes %j', (current, expected) => {
    expect(nextState(STATES, current)?.id).toBe(expected);
  });

  it('has nothing to offer without states, and stays on a lone state', () => {
    expect(nextState([], 'a')).toBeUndefined();
    expect(nextState([STATES[0]!], 'a')?.id).toBe('a');
  });
});
