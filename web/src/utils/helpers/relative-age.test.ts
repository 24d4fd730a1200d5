import { describe, expect, it } from 'vitest';
import { type RelativeAge, relativeAge, relativeAgeText } from './relative-age';

const NOW = Date.UTC(2026, 11, 27, 14, 0, 0);
const S = 1000;
const M = 60 * S;
const H = 60 * M;
const D = 24 * H;

describe('relativeAge', () => {
  it.each<[string, number, RelativeAge, string]>([
    ['this instant', 0, { unit: 'now' }, 'Just now'],
    ['59.999 s', M - 1, { unit: 'now' }, 'Just now'],
    ['one minute', M, { unit: 'minutes', count: 1 }, '1m ago'],
    ['59 min 59 s', H - S, { unit: 'minutes', count: 59 }, '59m ago'],
    ['one hour', H, { unit: 'hours', count: 1 }, '1h ago'],
    ['23 h 59 min', D - M, { unit: 'hours', count: 23 }, '23h ago'],
    ['one day', D, { unit: 'yesterday' }, 'Yesterday'],
    ['47 h 59 min', 2 * D - M, { unit: 'yesterday' }, 'Yesterday'],
    ['two days', 2 * D, { unit: 'days', count: 2 }, '2d ago'],
    ['forty days', 40 * D, { unit: 'days', count: 40 }, '40d ago'],
    ['in the future', -5 * M, { unit: 'now' }, 'Just now'],
  ])('%s ago', (_, elapsed, age, text) => {
    const got = relativeAge(new Date(NOW - elapsed).toISOString(), NOW);
    expect(got).toEqual(age);
    expect(relativeAgeText(got, (_key, fallback) => fallback)).toBe(text);
  });

  it.each([null, undefined, '', 'not a date', Number.NaN])('%j counts as now', (value) => {
    expect(relativeAge(value, NOW)).toEqual({ unit: 'now' });
  });
});
