// Pinned before any date is made, so that local midnights are Berlin's, daylight saving included.
process.env.TZ = 'Europe/Berlin';

import { describe, expect, it } from 'vitest';
import { dueBucket } from '../cache-utils/task-rule';
import { DUE_ZONE_PREFIX, dueDateBucket, dueZoneSort } from './due-date-bucket';

const at = (text: string) => new Date(text);

describe('dueDateBucket', () => {
  it('runs in a zone with daylight saving', () => {
    expect(at('2027-03-27T12:00:00Z').getTimezoneOffset()).toBe(-60);
    expect(at('2027-03-29T12:00:00Z').getTimezoneOffset()).toBe(-120);
  });

  const now = at('2026-12-21T15:00:00+01:00');
  it.each([
    ['no deadline', null, now, 'unassigned'],
    ['an unreadable deadline', 'soon', now, 'unassigned'],
    ['23:59 yesterday', '2026-12-20T23:59:00+01:00', now, 'overdue'],
    ['00:00 today', '2026-12-21T00:00:00+01:00', now, 'today'],
    ['later tonight', '2026-12-21T23:59:59.999+01:00', now, 'today'],
    ['00:00 tomorrow', '2026-12-22T00:00:00+01:00', now, 'next7days'],
    ['midnight seven days ahead', '2026-12-28T00:00:00+01:00', now, 'next7days'],
    ['midnight seven days ahead plus 1 ms', '2026-12-28T00:00:00.001+01:00', now, 'later'],
    // Spring forward on 28 March 2027: the week's end is local midnight, 23 hours nearer.
    [
      'spring: midnight seven days ahead',
      '2027-03-31T00:00:00+02:00',
      at('2027-03-24T12:00:00+01:00'),
      'next7days',
    ],
    [
      'spring: plus 1 ms',
      '2027-03-31T00:00:00.001+02:00',
      at('2027-03-24T12:00:00+01:00'),
      'later',
    ],
    // Fall back on 25 October 2026: the week's end is 25 hours further.
    [
      'autumn: midnight seven days ahead',
      '2026-10-28T00:00:00+01:00',
      at('2026-10-21T12:00:00+02:00'),
      'next7days',
    ],
    [
      'autumn: plus 1 ms',
      '2026-10-28T00:00:00.001+01:00',
      at('2026-10-21T12:00:00+02:00'),
      'later',
    ],
    [
      'autumn: 23:59 yesterday across the change',
      '2026-10-25T23:59:00+01:00',
      at('2026-10-26T08:00:00+01:00'),
      'overdue',
    ],
  ] as const)('%s → %s', (_case, deadline, when, bucket) => {
    expect(dueDateBucket(deadline, when)).toBe(bucket);
  });

  it('is the very rule the cache writers file tasks by', () => {
    expect(dueBucket).toBe(dueDateBucket);
  });
});

describe('dueZoneSort', () => {
  it.each([
    ['a named zone', 'America/New_York', `${DUE_ZONE_PREFIX}America/New_York`],
    ['no zone', '', undefined],
  ])('%s', (_case, zone, sort) => {
    expect(dueZoneSort(zone)).toBe(sort);
  });

  it("names the browser's zone by default", () => {
    expect(dueZoneSort()).toBe('zone:Europe/Berlin');
  });
});
