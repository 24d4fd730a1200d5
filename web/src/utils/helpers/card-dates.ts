import type { DateValue } from '../../js/types/common';

const DAY = 24 * 60 * 60 * 1000;

function toDate(value: DateValue | number | null | undefined): Date | undefined {
  if (value == null || value === '') return undefined;
  const date = value instanceof Date ? new Date(value.getTime()) : new Date(value);
  return Number.isNaN(date.getTime()) ? undefined : date;
}

function shortDay(date: Date, locale?: string): string {
  return date.toLocaleDateString(locale, { month: 'short', day: 'numeric' });
}

/**
 * A deadline as the whole days until it, rounded up: "Overdue", "Today", "Tomorrow",
 * else its short month and day. A deadline at midnight reads "Today" all that day.
 */
export function formatDeadline(
  date: DateValue | number | null | undefined,
  now: Date = new Date(),
  locale?: string,
): string | undefined {
  const deadline = toDate(date);
  if (!deadline) return undefined;
  const days = Math.ceil((deadline.getTime() - now.getTime()) / DAY);
  if (days < 0) return 'Overdue';
  if (days === 0) return 'Today';
  if (days === 1) return 'Tomorrow';
  return shortDay(deadline, locale);
}

function startOfDay(date: Date): number {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime();
}

function clock(date: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(date.getHours())}:${two(date.getMinutes())}`;
}

const RELATIVE_DAYS: Record<number, string> = { 0: 'Today', 1: 'Tomorrow', [-1]: 'Yesterday' };

/** "Today · 09:30 – 10:00", or the short weekday, month and day before the range. */
export function formatEventTime(
  start: DateValue | number | null | undefined,
  end: DateValue | number | null | undefined,
  now: Date = new Date(),
  locale?: string,
): string {
  const from = toDate(start);
  if (!from) return '';
  const to = toDate(end);
  const range = to ? `${clock(from)} – ${clock(to)}` : clock(from);
  // Calendar days, so a change of daylight saving time cannot shift the count.
  const offset = Math.round((startOfDay(from) - startOfDay(now)) / DAY);
  const day =
    RELATIVE_DAYS[offset] ??
    from.toLocaleDateString(locale, { weekday: 'short', month: 'short', day: 'numeric' });
  return `${day} · ${range}`;
}
