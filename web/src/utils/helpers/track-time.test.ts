import { describe, expect, it } from 'vitest';
import {
  formatEntryStart,
  formatTime,
  formatTimeDigital,
  fromLocalInputValue,
  parseManualDuration,
  sumEntries,
  toLocalInputValue,
} from './track-time';

describe('parseManualDuration', () => {
  it.each<[string, number]>([
    ['1h 30m', 5400],
    ['90m', 5400],
    ['1.5h', 5400],
    ['2,5h', 9000],
    ['45', 0],
    // The minutes rule takes the whole number right before "m".
    ['1.5m', 300],
    ['1 h 30 m', 5400],
    ['30m 1h', 5400],
    ['15m', 900],
    ['1h', 3600],
    ['1H 5M', 3900],
    // A third of an hour is 1199.88 seconds: rounded to the nearest second.
    ['0.3333h', 1200],
    ['0.0001h', 0],
    ['', 0],
    ['h m', 0],
    ['0h 0m', 0],
    // More than the service's 32-bit seconds can hold is refused, not cut.
    ['600000h', 0],
    ['596523h', 2_147_482_800],
  ])('%j records %i seconds', (text, seconds) => {
    expect(parseManualDuration(text)).toBe(seconds);
  });
});

describe('formatTime', () => {
  it.each<[number, string]>([
    [0, '0s'],
    [59, '59s'],
    [61, '1m 1s'],
    [123, '2m 3s'],
    [3600, '1h 0m 0s'],
    [3723, '1h 2m 3s'],
    [360_000, '100h 0m 0s'],
    // Fractions are dropped, never rounded up: 59.9 seconds have not yet made a minute.
    [59.9, '59s'],
    [-5, '0s'],
    [Number.NaN, '0s'],
  ])('%d seconds read %j', (seconds, text) => {
    expect(formatTime(seconds)).toBe(text);
  });
});

describe('formatTimeDigital', () => {
  it.each<[number, string]>([
    [0, '00:00'],
    [61, '01:01'],
    [599.7, '09:59'],
    [3599, '59:59'],
    [3600, '01:00:00'],
    [3723, '01:02:03'],
    [360_000, '100:00:00'],
  ])('%d seconds read %j', (seconds, text) => {
    expect(formatTimeDigital(seconds)).toBe(text);
  });
});

describe('the entries and the start field', () => {
  it('sums the durations it has and skips the ones it lacks', () => {
    expect(sumEntries([{ duration: 60 }, { duration: 30 }, {}])).toBe(90);
    expect(sumEntries(undefined)).toBe(0);
  });

  it('keeps a start entered as 09:00 at 09:00 local time, and shows it back so', () => {
    const start = fromLocalInputValue('2026-12-27T09:00')!;
    expect([start.getHours(), start.getMinutes(), start.getDate()]).toEqual([9, 0, 27]);
    const stored = start.toISOString();
    expect(toLocalInputValue(new Date(stored))).toBe('2026-12-27T09:00');
    expect(formatEntryStart(stored)).toBe('Dec 27, 9:00 AM');
  });

  it.each(['', '2026-04-31T09:00', '2026-12-27 09:00', 'soon'])('refuses the field %j', (text) => {
    expect(fromLocalInputValue(text)).toBeNull();
  });

  it('shows nothing for a start it cannot read', () => {
    expect(formatEntryStart('not a time')).toBe('');
    expect(formatEntryStart(undefined)).toBe('');
  });
});
