import type { DateValue } from '../../js/types';
import type { DueBucket } from './board-vocabulary';

/**
 * The due-date column of a deadline, judged in local time relative to `now`: no deadline is
 * "unassigned"; before today's midnight "overdue"; on today's date "today"; after now and no
 * later than the midnight seven days ahead "next7days"; after that midnight "later". The
 * board's columns and the cache writers both decide with this one rule, and the service
 * files tasks the same way, so a task lands in the column it was moved to.
 */
export function dueDateBucket(
  deadline: DateValue | null | undefined,
  now: Date = new Date(),
): DueBucket {
  if (deadline === null || deadline === undefined || deadline === '') return 'unassigned';
  const due = deadline instanceof Date ? deadline : new Date(deadline);
  const time = due.getTime();
  if (Number.isNaN(time)) return 'unassigned';
  const todayMidnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  if (time < todayMidnight.getTime()) return 'overdue';
  if (
    due.getFullYear() === now.getFullYear() &&
    due.getMonth() === now.getMonth() &&
    due.getDate() === now.getDate()
  ) {
    return 'today';
  }
  // Built from the calendar date, so a daylight-saving change in between moves no task.
  const weekMidnight = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 7);
  if (time > now.getTime() && time <= weekMidnight.getTime()) return 'next7days';
  if (time > weekMidnight.getTime()) return 'later';
  return 'unassigned';
}

/** How a due-date column's `sort` argument names the zone its buckets are judged in. */
export const DUE_ZONE_PREFIX = 'zone:';

/**
 * The `sort` argument that tells the service the browser's IANA time zone, so that it files
 * deadlines into the buckets this client draws; undefined when the browser names no zone.
 */
export function dueZoneSort(
  timeZone: string | undefined = Intl.DateTimeFormat().resolvedOptions().timeZone,
): string | undefined {
  return timeZone ? `${DUE_ZONE_PREFIX}${timeZone}` : undefined;
}
