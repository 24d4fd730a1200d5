import type { DateValue } from '../../js/types/common';

/** The translation function the relative-time texts come from. */
export type Translate = (key: string) => string;

const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

const RELATIVE_STEPS = [
  { below: DAY, unit: HOUR, key: 'hago' },
  { below: 30 * DAY, unit: DAY, key: 'dago' },
  { below: 365 * DAY, unit: 30 * DAY, key: 'mago' },
  { below: Infinity, unit: 365 * DAY, key: 'yago' },
] as const;

/** A date's time in milliseconds; NaN for none, an empty text or an invalid date. */
export function toTime(date: DateValue | number | null | undefined): number {
  if (date == null || date === '') return NaN;
  return date instanceof Date ? date.getTime() : new Date(date).getTime();
}

function counted(count: number, key: string, t: Translate): string {
  return `${count}${t(count === 1 ? `time.${key}` : `time.${key}_plural`)}`;
}

/** "just now", "less than 1 min ago", "5 mins ago", … for a time in the past. */
export function timeDiff(date: DateValue | number, t: Translate, now: number = Date.now()): string {
  const elapsed = now - toTime(date);
  if (!(elapsed >= 20 * SECOND)) return t('time.justnow');
  if (elapsed < MINUTE) return t('time.less1min');
  if (elapsed < HOUR) return counted(Math.round(elapsed / MINUTE), 'minago', t);
  const step = RELATIVE_STEPS.find((entry) => elapsed < entry.below)!;
  return counted(Math.round(elapsed / step.unit), step.key, t);
}

/** The length of an event: "All day" from 24 hours, else whole hours, else whole minutes. */
export function durationDiff(start: DateValue | number, end: DateValue | number): string {
  const span = toTime(end) - toTime(start);
  if (span >= DAY) return 'All day';
  if (span >= HOUR) return `${Math.floor(span / HOUR)} hours`;
  return `${Math.max(0, Math.floor(span / MINUTE))} mins`;
}

/** Local midnight `days` days after the day of `now` (negative for days before). */
export function localMidnight(days = 0, now: number = Date.now()): Date {
  const today = new Date(now);
  return new Date(today.getFullYear(), today.getMonth(), today.getDate() + days);
}

export function isToday(date: DateValue | number, now: number = Date.now()): boolean {
  const time = toTime(date);
  return time >= localMidnight(0, now).getTime() && time < localMidnight(1, now).getTime();
}

export function isOverdue(date: DateValue | number, now: number = Date.now()): boolean {
  return toTime(date) < localMidnight(0, now).getTime();
}

export function isNextWeek(date: DateValue | number, now: number = Date.now()): boolean {
  const time = toTime(date);
  return time > now && time <= localMidnight(7, now).getTime();
}

export function isLaterWeek(date: DateValue | number, now: number = Date.now()): boolean {
  return toTime(date) > localMidnight(7, now).getTime();
}

export function lastWeek(now: number = Date.now()): Date {
  return new Date(now - 7 * DAY);
}

// The short month names of the British form (as the Unicode locale data gives them), written
// out: a card's label needs no formatter, whose first making in a page costs more than the
// rest of the board's first cards. The day comes from the date's own getter, in the current
// zone.
const MONTHS = [
  'Jan',
  'Feb',
  'Mar',
  'Apr',
  'May',
  'Jun',
  'Jul',
  'Aug',
  'Sept',
  'Oct',
  'Nov',
  'Dec',
];
const monthName = (month: number): string => MONTHS[month] ?? '';
const twoDigits = (n: number) => String(n).padStart(2, '0');

/** "Today", else the day and short month, day first ("5 Jan"). */
export function taskDeadline(deadline: DateValue | number, now: number = Date.now()): string {
  if (isToday(deadline, now)) return 'Today';
  const date = new Date(toTime(deadline));
  return `${date.getDate()} ${monthName(date.getMonth())}`;
}

/** The text colour class of a due date: green today, red when overdue, muted otherwise. */
export function deadlineColor(
  date: DateValue | number | null | undefined,
  now: number = Date.now(),
): string {
  if (date == null || Number.isNaN(toTime(date))) return 'text-tertiaryText';
  if (isToday(date, now)) return 'text-green';
  if (isOverdue(date, now)) return 'text-red';
  return 'text-tertiaryText';
}

/** The time on the 24-hour clock, "09:05". */
export function formatTime(date: DateValue | number): string {
  const time = new Date(toTime(date));
  return `${twoDigits(time.getHours())}:${twoDigits(time.getMinutes())}`;
}

/** An event's span under either spelling of its fields. */
export interface EventSpan {
  start?: DateValue | null;
  startDate?: DateValue | null;
  end?: DateValue | null;
  endDate?: DateValue | null;
}

function monthIndex(year: number, month: number): number {
  return year * 12 + month;
}

/** True when the month (0 = January) lies between the months of the event's start and end. */
export function checkEvent(event: EventSpan, year: number, month: number): boolean {
  const start = new Date(toTime(event.start ?? event.startDate));
  const endTime = toTime(event.end ?? event.endDate);
  const end = Number.isNaN(endTime) ? start : new Date(endTime);
  if (Number.isNaN(start.getTime())) return false;
  const wanted = monthIndex(year, month);
  return (
    wanted >= monthIndex(start.getFullYear(), start.getMonth()) &&
    wanted <= monthIndex(end.getFullYear(), end.getMonth())
  );
}

/** True when the event starts on that local day (month 0 = January). */
export function checkEventDay(event: EventSpan, year: number, month: number, day: number): boolean {
  const start = new Date(toTime(event.start ?? event.startDate));
  return start.getFullYear() === year && start.getMonth() === month && start.getDate() === day;
}
