import { TZDate } from '@date-fns/tz';
import { describe, expect, it } from 'vitest';
import {
  calendarEntriesAsEvents,
  groupEventsByDay,
  joinTarget,
  upcomingWindow,
} from './upcoming-events';

const ZONE = 'Europe/Berlin';

function berlin(month: number, day: number, hour = 0, minute = 0): TZDate {
  return new TZDate(2026, month - 1, day, hour, minute, ZONE);
}

function entry(id: string, start: Date, end: Date) {
  return { id, startDate: start.toISOString(), endDate: end.toISOString() };
}

// A heading as the list draws it: the day's Berlin date and whether it is today or tomorrow.
function headings(groups: ReturnType<typeof groupEventsByDay>) {
  return groups.map((group) => [
    new TZDate(group.day, ZONE).toString().slice(4, 15),
    group.relative,
    group.entries.map((e) => e.id),
  ]);
}

describe('upcomingWindow', () => {
  // Summer time starts in Berlin on 29 March 2026: the window still ends at 23:59:59.999
  // on the clock, so it is an hour shorter than fifteen whole days.
  it('runs from midnight today to the end of the fourteenth day ahead, local time', () => {
    const window = upcomingWindow(berlin(3, 25, 15, 30));
    expect(window.start.toISOString()).toBe('2026-03-25T00:00:00.000+01:00');
    expect(window.end.toISOString()).toBe('2026-04-08T23:59:59.999+02:00');
  });
});

describe('groupEventsByDay', () => {
  const now = berlin(3, 27, 10);
  const window = upcomingWindow(now);

  it('groups a week with a daylight-saving change by the local start day', () => {
    const entries = [
      entry('sun-early', berlin(3, 29, 0, 30), berlin(3, 29, 1, 30)),
      entry('mon', berlin(3, 30, 9), berlin(3, 30, 10)),
      // 23:30 on the Saturday is 22:30 UTC: still Saturday on the Berlin clock.
      entry('sat-late', berlin(3, 28, 23, 30), berlin(3, 29, 4)),
      entry('sun-after-change', berlin(3, 29, 3, 0), berlin(3, 29, 4)),
      entry('today', berlin(3, 27, 18), berlin(3, 27, 19)),
      entry('tomorrow', berlin(3, 28, 0, 0), berlin(3, 28, 0, 15)),
      entry('last-day', berlin(4, 10, 23, 59), berlin(4, 11, 0, 30)),
      entry('beyond', berlin(4, 11, 0, 0), berlin(4, 11, 1)),
    ];
    expect(headings(groupEventsByDay(entries, window, now))).toEqual([
      ['Mar 27 2026', 'today', ['today']],
      ['Mar 28 2026', 'tomorrow', ['tomorrow', 'sat-late']],
      ['Mar 29 2026', null, ['sun-early', 'sun-after-change']],
      ['Mar 30 2026', null, ['mon']],
      ['Apr 10 2026', null, ['last-day']],
    ]);
  });

  it('lists an entry from yesterday to today under yesterday, and drops one that ended', () => {
    const entries = [
      entry('ended', berlin(3, 26, 9), berlin(3, 26, 23, 59)),
      entry('overnight', berlin(3, 26, 22), berlin(3, 27, 2)),
      entry('ends-at-midnight', berlin(3, 26, 20), berlin(3, 27, 0)),
    ];
    expect(headings(groupEventsByDay(entries, window, now))).toEqual([
      ['Mar 26 2026', null, ['ends-at-midnight', 'overnight']],
    ]);
  });

  it('takes an entry without an end as an instant and skips one without a start', () => {
    const groups = groupEventsByDay(
      [
        { id: 'no-end', startDate: berlin(3, 27, 12).toISOString() },
        { id: 'no-start', endDate: berlin(3, 27, 12).toISOString() },
        { id: 'bad', startDate: 'tomorrow' },
      ],
      window,
      now,
    );
    expect(headings(groups)).toEqual([['Mar 27 2026', 'today', ['no-end']]]);
  });
});

describe('calendarEntriesAsEvents', () => {
  it('gives each entry its dates and an id from its calendar and start, or its index', () => {
    const made = calendarEntriesAsEvents([
      {
        title: 'a',
        calendar: 'work',
        start: '2026-03-27T09:00:00.000Z',
        end: '2026-03-27T10:00:00.000Z',
      },
      { title: 'b', calendar: 'home' },
    ]);
    expect(made.map(({ id, startDate, endDate }) => ({ id, startDate, endDate }))).toEqual([
      {
        id: 'gcal-work-2026-03-27T09:00:00.000Z',
        startDate: '2026-03-27T09:00:00.000Z',
        endDate: '2026-03-27T10:00:00.000Z',
      },
      { id: 'gcal-home-1', startDate: undefined, endDate: undefined },
    ]);
  });
});

describe('joinTarget', () => {
  const me = { id: 'me' };
  it.each<[string, Parameters<typeof joinTarget>[0], ReturnType<typeof joinTarget>]>([
    ['author with a room', { author: me, meet: { id: 'r1' } }, { room: 'r1' }],
    [
      'accepted, https location',
      { usersAccepted: [me], location: 'https://m.test/x' },
      { url: 'https://m.test/x' },
    ],
    [
      'room wins over location',
      { author: me, meet: { id: 'r2' }, location: 'https://m.test' },
      { room: 'r2' },
    ],
    ['author, plain location', { author: me, location: 'Room 4' }, undefined],
    ['author, http location', { author: me, location: 'http://m.test' }, undefined],
    ['author, script location', { author: me, location: 'javascript:alert(1)' }, undefined],
    [
      'only invited',
      { author: { id: 'x' }, usersInvited: [me], meet: { id: 'r3' } } as never,
      undefined,
    ],
  ])('%s', (_, event, target) => {
    expect(joinTarget(event, 'me')).toEqual(target);
  });
});
