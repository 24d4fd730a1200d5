import { describe, expect, it } from 'vitest';
import { midnightDaysBefore, passesCompletedWindow } from './completed-window';
import type { ListItem } from './list-item';

// 27 December 2026, 09:30 in Berlin (08:30 UTC).
const NOW = Date.UTC(2026, 11, 27, 8, 30);
const BERLIN = { now: NOW, timeZone: 'Europe/Berlin' };

const done = (completedAt: string | null, updatedAt: string | null = null): ListItem => ({
  __typename: 'Task',
  stateProject: { value: 'Completed' },
  completedAt,
  updatedAt,
});

describe('midnightDaysBefore', () => {
  it.each([
    // Berlin is UTC+1 in winter: local midnight of 26 December is 23:00 UTC on the 25th.
    [1, 'Europe/Berlin', '2026-12-25T23:00:00.000Z'],
    [7, 'Europe/Berlin', '2026-12-19T23:00:00.000Z'],
    [30, 'Europe/Berlin', '2026-11-26T23:00:00.000Z'],
    // At that instant it is already 27 December 21:30 in Auckland (UTC+13).
    [1, 'Pacific/Auckland', '2026-12-25T11:00:00.000Z'],
    // And still 27 December 00:30 in Los Angeles (UTC-8).
    [1, 'America/Los_Angeles', '2026-12-26T08:00:00.000Z'],
    // Crossing the spring change: 30 days before 20 April is 21 March, still winter time.
    [30, 'Europe/Berlin', '2026-03-20T23:00:00.000Z', Date.UTC(2026, 3, 20, 10)],
  ])('%i day(s) back in %s is %s', (days, timeZone, expected, now = NOW) => {
    expect(new Date(midnightDaysBefore(days, { now, timeZone })).toISOString()).toBe(expected);
  });
});

describe('the completed window', () => {
  it.each([
    ['completed yesterday 10:00', done('2026-12-26T09:00:00Z'), { day: true, week: true }],
    ['completed just after the day cut-off', done('2026-12-25T23:00:00Z'), { day: true }],
    ['completed just before the day cut-off', done('2026-12-25T22:59:59Z'), { day: false }],
    ['completed 8 days ago', done('2026-12-19T09:00:00Z'), { week: false, month: true }],
    ['completed 31 days ago', done('2026-11-26T09:00:00Z'), { month: false, all: true }],
    ['done without completion, updated today', done(null, '2026-12-27T07:00:00Z'), { day: true }],
    [
      'done without completion, updated long ago',
      done(null, '2026-10-01T07:00:00Z'),
      { month: false },
    ],
    [
      'done with neither time',
      done(null, null),
      { day: false, week: false, month: false, all: true },
    ],
  ] as const)('%s', (_, item, expectations) => {
    for (const [window, kept] of Object.entries(expectations)) {
      expect(passesCompletedWindow(item, window, BERLIN), window).toBe(kept);
    }
  });

  it('judges the day boundary in the given time zone', () => {
    // 20:00 UTC on the 25th is 26 December in Auckland but still the 25th in Berlin.
    const item = done('2026-12-25T20:00:00Z');
    expect(passesCompletedWindow(item, 'day', BERLIN)).toBe(false);
    expect(passesCompletedWindow(item, 'day', { now: NOW, timeZone: 'Pacific/Auckland' })).toBe(
      true,
    );
  });

  it.each(['Done', ' finished ', 'CLOSED', 'complete'])(
    'treats the state %j as finished',
    (value) => {
      const item: ListItem = { stateProject: { value }, completedAt: '2026-10-01T00:00:00Z' };
      expect(passesCompletedWindow(item, 'week', BERLIN)).toBe(false);
    },
  );

  it.each([
    [
      'an open task not touched for months',
      { stateProject: { value: 'In Progress' }, updatedAt: '2026-01-01T00:00:00Z' },
    ],
    ['an open task with no times at all', { state: { value: 'To Do' } }],
    ['a file (no task state)', { __typename: 'File', type: 'image/png', createdAt: '2020-01-01' }],
  ] as const)('keeps %s', (_, item) => {
    expect(passesCompletedWindow(item, 'day', BERLIN)).toBe(true);
  });

  it.each([undefined, null, '', 'all', 'year'])('the window %j hides nothing', (window) => {
    expect(passesCompletedWindow(done(null, null), window, BERLIN)).toBe(true);
  });
});
