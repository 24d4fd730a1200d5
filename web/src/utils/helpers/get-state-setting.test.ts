import { describe, expect, it } from 'vitest';
import { getStateSetting } from './get-state-setting';

describe('getStateSetting', () => {
  it.each([
    ['darkmode', false],
    ['consults', false],
    ['halvenroders', false],
    ['task-updates', false],
    ['sound', true],
    ['notifications', true],
  ])('without a record, %s is active: %s', (name, active) => {
    expect(getStateSetting([], name)).toEqual({ name, active });
    expect(getStateSetting(undefined, name)).toEqual({ name, active });
  });

  it('returns the stored record when there is one', () => {
    const stored = [
      { id: 's1', name: 'darkmode', active: true },
      { id: 's2', name: 'sound', active: false },
    ];
    expect(getStateSetting(stored, 'darkmode')).toBe(stored[0]);
    expect(getStateSetting(stored, 'sound').active).toBe(false);
  });
});
