import { describe, expect, it } from 'vitest';
import { formatDeadline, formatEventTime } from './card-dates';

// Local times, so the table holds in every time zone.
const NOW = new Date(2026, 2, 10, 10, 30);
const at = (day: number, hours = 0, minutes = 0) => new Date(2026, 2, day, hours, minutes);

describe('formatDeadline', () => {
  it.each<[string, Date | string | null | undefined, string | undefined]>([
    ['no date', undefined, undefined],
    ['null', null, undefined],
    ['an empty text', '', undefined],
    ['an invalid date', 'not a date', undefined],
    // Whole days rounded up: less than a day past still counts as day 0.
    ['yesterday noon, less than a day ago', at(9, 12), 'Today'],
    ['one minute ago', at(10, 10, 29), 'Today'],
    ['just over a day ago', at(9, 10, 29), 'Overdue'],
    ['midnight of today', at(10), 'Today'],
    ['now', at(10, 10, 30), 'Today'],
    ['later today, within a day', at(10, 18), 'Tomorrow'],
    ['midnight of tomorrow', at(11), 'Tomorrow'],
    ['tomorrow evening, more than a day away', at(11, 20), 'Mar 11'],
    ['next week', at(17), 'Mar 17'],
    ['an ISO text', at(20).toISOString(), 'Mar 20'],
  ])('%s', (_name, date, expected) => {
    expect(formatDeadline(date, NOW, 'en-US')).toBe(expected);
  });

  it('reads "Tomorrow" all the day before a deadline at midnight', () => {
    for (const hour of [0, 8, 23]) {
      expect(formatDeadline(at(12), at(11, hour, 59), 'en-US')).toBe('Tomorrow');
    }
  });
});

describe('formatEventTime', () => {
  it.each<[string, Date, Date | undefined, string]>([
    ['today', at(10, 9, 5), at(10, 10), 'Today · 09:05 – 10:00'],
    ['tomorrow', at(11, 23, 30), at(12, 0, 15), 'Tomorrow · 23:30 – 00:15'],
    ['yesterday', at(9, 14), at(9, 15), 'Yesterday · 14:00 – 15:00'],
    ['another day', at(13, 8), at(13, 9, 45), 'Fri, Mar 13 · 08:00 – 09:45'],
    ['without an end', at(10, 16), undefined, 'Today · 16:00'],
  ])('%s', (_name, start, end, expected) => {
    expect(formatEventTime(start, end, NOW, 'en-US')).toBe(expected);
  });

  it('gives nothing for a missing start', () => {
    expect(formatEventTime(undefined, at(10), NOW)).toBe('');
  });
});
