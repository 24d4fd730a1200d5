import { addDays, constructFrom, endOfDay, startOfDay } from 'date-fns';
import type { DateValue, EventCalendar, EventType, ID } from '../../js/types';
import { toTime } from './date-helpers';

/** A span of local time, both ends included. */
export interface DayWindow {
  start: Date;
  end: Date;
}

/** What the upcoming list needs of an event or an external calendar entry. */
export interface UpcomingEntry {
  id?: ID;
  startDate?: DateValue;
  endDate?: DateValue;
}

export interface DayGroup<T> {
  /** Local midnight of the group's day. */
  day: Date;
  /** Today and tomorrow are named; other days by their weekday. */
  relative: 'today' | 'tomorrow' | null;
  entries: T[];
}

/**
 * From local midnight of `now`'s day to the last millisecond of the day `days` ahead. Dates
 * are built from `now`, so a zoned `now` gives the window of its zone.
 */
export function upcomingWindow(now: Date, days = 14): DayWindow {
  return { start: startOfDay(now), end: endOfDay(addDays(now, days)) };
}

/**
 * External calendar entries in the shape of events: their start and end as `startDate` and
 * `endDate`, and an id of their own ("gcal-", the calendar, a hyphen and the start, or the
 * entry's index when it has no start).
 */
export function calendarEntriesAsEvents(
  entries: readonly EventCalendar[],
): (EventCalendar & { id: ID })[] {
  return entries.map((entry, index) => {
    const own = (entry as { id?: ID }).id;
    const start = entry.start == null || entry.start === '' ? undefined : String(entry.start);
    return {
      ...entry,
      startDate: entry.start,
      endDate: entry.end,
      id: own ?? `gcal-${entry.calendar ?? ''}-${start ?? index}`,
    };
  });
}

/**
 * The entries that overlap the window (end not before its start, start not after its end),
 * by start, grouped by the local day they start on. An entry without a valid start is left
 * out; one without an end lasts an instant.
 */
export function groupEventsByDay<T extends UpcomingEntry>(
  entries: readonly T[],
  window: DayWindow,
  now: Date,
): DayGroup<T>[] {
  const from = window.start.getTime();
  const to = window.end.getTime();
  const kept = entries
    .map((entry, index) => {
      const start = toTime(entry.startDate);
      const end = toTime(entry.endDate);
      return { entry, index, start, end: Number.isNaN(end) ? start : end };
    })
    .filter(({ start, end }) => !Number.isNaN(start) && end >= from && start <= to)
    .sort((a, b) => a.start - b.start || a.index - b.index);

  const today = startOfDay(now).getTime();
  const tomorrow = startOfDay(addDays(now, 1)).getTime();
  const groups: DayGroup<T>[] = [];
  for (const { entry, start } of kept) {
    // The day in `now`'s zone: a zoned `now` groups by its own clock.
    const day = startOfDay(constructFrom(now, start));
    const last = groups[groups.length - 1];
    if (last && last.day.getTime() === day.getTime()) {
      last.entries.push(entry);
      continue;
    }
    const at = day.getTime();
    groups.push({
      day,
      relative: at === today ? 'today' : at === tomorrow ? 'tomorrow' : null,
      entries: [entry],
    });
  }
  return groups;
}

/** An https address, the only kind of location that the list links to. */
export function isHttpsAddress(location: string | null | undefined): boolean {
  if (!location) return false;
  try {
    return new URL(location).protocol === 'https:';
  } catch {
    return false;
  }
}

/**
 * Where "Join" leads for this user: the event's meeting room, else its https location; none
 * unless the user wrote the event or accepted it.
 */
export function joinTarget(
  event: Pick<EventType, 'meet' | 'location' | 'author' | 'usersAccepted'>,
  userId: ID | undefined,
): { room: ID } | { url: string } | undefined {
  if (!userId) return undefined;
  const mine =
    event.author?.id === userId || (event.usersAccepted ?? []).some((u) => u?.id === userId);
  if (!mine) return undefined;
  if (event.meet?.id) return { room: event.meet.id };
  if (event.location && isHttpsAddress(event.location)) return { url: event.location };
  return undefined;
}
