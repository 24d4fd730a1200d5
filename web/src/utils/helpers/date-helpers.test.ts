import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import i18n from '../startup/i18n';
import {
  checkEvent,
  checkEventDay,
  deadlineColor,
  durationDiff,
  formatTime,
  isLaterWeek,
  isNextWeek,
  isOverdue,
  isToday,
  taskDeadline,
  timeDiff,
} from './date-helpers';

const t = (key: string) => i18n.t(key);
const NOW = new Date(2026, 11, 27, 12, 0, 0).getTime();
const S = 1000;
const MIN = 60 * S;
const H = 60 * MIN;
const D = 24 * H;

describe('timeDiff', () => {
  it.each([
    [0, 'just now'],
    [-5 * MIN, 'just now'],
    [19 * S, 'just now'],
    [20 * S, 'less than 1 min ago'],
    [45 * S, 'less than 1 min ago'],
    [59 * S, 'less than 1 min ago'],
    [60 * S, '1 min ago'],
    [90 * S, '2 mins ago'],
    [59.6 * MIN, '60 mins ago'],
    [60 * MIN, '1 hour ago'],
    [5.4 * H, '5 hours ago'],
    [23.6 * H, '24 hours ago'],
    [24 * H, '1 day ago'],
    [3 * D, '3 days ago'],
    [29 * D, '29 days ago'],
    [30 * D, '1 month ago'],
    [200 * D, '7 months ago'],
    [365 * D, '1 year ago'],
    [800 * D, '2 years ago'],
  ])('%i ms ago reads %j', (elapsed, text) => {
    expect(timeDiff(new Date(NOW - elapsed), t, NOW)).toBe(text);
    expect(timeDiff(new Date(NOW - elapsed).toISOString(), t, NOW)).toBe(text);
  });
});

describe('durationDiff', () => {
  const start = new Date(NOW);
  it.each([
    [25 * H, 'All day'],
    [24 * H, 'All day'],
    [90 * MIN, '1 hours'],
    [2 * H, '2 hours'],
    [59 * MIN + 59 * S, '59 mins'],
    [45 * MIN, '45 mins'],
    [45 * MIN + 59 * S, '45 mins'],
    [0, '0 mins'],
  ])('a span of %i ms is %j', (span, text) => {
    expect(durationDiff(start, new Date(NOW + span))).toBe(text);
  });
});

describe('calendar days in the local time zone', () => {
  const previous = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = 'Asia/Tokyo';
  });
  afterAll(() => {
    process.env.TZ = previous;
  });

  it.each([
    // Local 27 December 2026 in Tokyo; "now" is 12:00 there.
    ['2026-12-27T00:00:00+09:00', { today: true, overdue: false, next: false, later: false }],
    ['2026-12-26T23:59:59+09:00', { today: false, overdue: true, next: false, later: false }],
    ['2026-12-28T09:00:00+09:00', { today: false, overdue: false, next: true, later: false }],
    ['2027-01-03T00:00:00+09:00', { today: false, overdue: false, next: true, later: false }],
    ['2027-01-03T00:00:01+09:00', { today: false, overdue: false, next: false, later: true }],
  ])('%s', (date, expected) => {
    const now = new Date('2026-12-27T12:00:00+09:00').getTime();
    expect({
      today: isToday(date, now),
      overdue: isOverdue(date, now),
      next: isNextWeek(date, now),
      later: isLaterWeek(date, now),
    }).toEqual(expected);
  });

  it('formats due dates, times and their colours', () => {
    const now = new Date('2026-12-27T12:00:00+09:00').getTime();
    expect(taskDeadline('2026-12-27T08:00:00+09:00', now)).toBe('Today');
    expect(taskDeadline('2027-01-05T08:00:00+09:00', now)).toBe('5 Jan');
    expect(formatTime('2026-12-27T09:05:00+09:00')).toBe('09:05');
    expect(formatTime('2026-12-27T21:40:00+09:00')).toBe('21:40');
    expect(deadlineColor('2026-12-27T20:00:00+09:00', now)).toBe('text-green');
    expect(deadlineColor('2026-12-20T20:00:00+09:00', now)).toBe('text-red');
    expect(deadlineColor('2027-02-20T20:00:00+09:00', now)).toBe('text-tertiaryText');
    expect(deadlineColor(null, now)).toBe('text-tertiaryText');
  });

  it('writes every month as the en-GB formatter does, and follows a change of time zone', () => {
    const now = new Date('2026-12-27T12:00:00+09:00').getTime();
    for (let month = 0; month < 12; month += 1) {
      const date = new Date(2027, month, month + 1, 23, 7);
      expect([taskDeadline(date, now), formatTime(date)]).toEqual([
        new Intl.DateTimeFormat('en-GB', { day: 'numeric', month: 'short' }).format(date),
        new Intl.DateTimeFormat('en-GB', {
          hour: '2-digit',
          minute: '2-digit',
          hourCycle: 'h23',
        }).format(date),
      ]);
    }
    // 07:30 on 1 March in Tokyo is still the last day of February in Los Angeles.
    const instant = '2027-03-01T07:30:00+09:00';
    expect([taskDeadline(instant, now), formatTime(instant)]).toEqual(['1 Mar', '07:30']);
    process.env.TZ = 'America/Los_Angeles';
    try {
      expect([taskDeadline(instant, now), formatTime(instant)]).toEqual(['28 Feb', '14:30']);
    } finally {
      process.env.TZ = 'Asia/Tokyo';
    }
  });

  it('an event across the new year is in both months and starts on its day', () => {
    const event = { startDate: '2026-12-20T10:00:00+09:00', endDate: '2027-01-05T10:00:00+09:00' };
    expect(checkEvent(event, 2027, 0)).toBe(true);
    expect(checkEvent(event, 2026, 11)).toBe(true);
    expect(checkEvent(event, 2026, 0)).toBe(false);
    expect(checkEvent(event, 2027, 1)).toBe(false);
    expect(checkEvent({ start: '2026-12-20T10:00:00+09:00' }, 2026, 11)).toBe(true);
    expect(checkEventDay(event, 2026, 11, 20)).toBe(true);
    expect(checkEventDay(event, 2026, 11, 21)).toBe(false);
  });
});
