import type { TrackingTime } from '../../js/types/tasks';

/** The largest duration the service stores: its `Int` is 32 bits wide. */
export const MAX_ENTRY_SECONDS = 2_147_483_647;

/** Whole, non-negative seconds: fractions are dropped, as a stopwatch shows only whole ones. */
function wholeSeconds(seconds: number): number {
  return Number.isFinite(seconds) && seconds > 0 ? Math.floor(seconds) : 0;
}

function parts(seconds: number): [number, number, number] {
  const total = wholeSeconds(seconds);
  return [Math.floor(total / 3600), Math.floor((total % 3600) / 60), total % 60];
}

/** "1h 2m 3s", "2m 3s" or "3s": the largest unit shown is the first one that is not zero. */
export function formatTime(seconds: number): string {
  const [hours, minutes, secs] = parts(seconds);
  if (hours > 0) return `${hours}h ${minutes}m ${secs}s`;
  if (minutes > 0) return `${minutes}m ${secs}s`;
  return `${secs}s`;
}

const two = (value: number) => String(value).padStart(2, '0');

/** "01:02:03" with whole hours, else "02:03". */
export function formatTimeDigital(seconds: number): string {
  const [hours, minutes, secs] = parts(seconds);
  return hours > 0 ? `${two(hours)}:${two(minutes)}:${two(secs)}` : `${two(minutes)}:${two(secs)}`;
}

const HOURS = /(\d+(?:[.,]\d+)?)\s*h/i;
const MINUTES = /(\d+)\s*m/i;

/**
 * Seconds of a typed duration: the first number before "h" as hours (a comma reads as a
 * decimal point) plus the first whole number before "m" as minutes, rounded to the nearest
 * second. Anything else, and a duration the service cannot store, gives 0.
 */
export function parseManualDuration(text: string): number {
  const hours = HOURS.exec(text)?.[1];
  const minutes = MINUTES.exec(text)?.[1];
  const seconds = Math.round(
    (hours ? Number(hours.replace(',', '.')) * 3600 : 0) + (minutes ? Number(minutes) * 60 : 0),
  );
  return Number.isFinite(seconds) && seconds > 0 && seconds <= MAX_ENTRY_SECONDS ? seconds : 0;
}

/** The seconds of all entries together. */
export function sumEntries(entries: readonly Pick<TrackingTime, 'duration'>[] | null | undefined) {
  return (entries ?? []).reduce(
    (sum, entry) => sum + (typeof entry.duration === 'number' ? entry.duration : 0),
    0,
  );
}

const ENTRY_START = new Intl.DateTimeFormat('en-US', {
  month: 'short',
  day: 'numeric',
  hour: 'numeric',
  minute: '2-digit',
});

/** An entry's start as the entry list shows it ("Dec 27, 9:05 AM"), in local time. */
export function formatEntryStart(startTime: string | null | undefined): string {
  if (!startTime) return '';
  const date = new Date(startTime);
  // Newer locale data puts a narrow no-break space before "AM"; one plain space reads the same.
  return Number.isNaN(date.getTime()) ? '' : ENTRY_START.format(date).replace(/\u202f/g, ' ');
}

/** The value of a local date-and-time field ("2026-12-27T09:00") for a moment. */
export function toLocalInputValue(date: Date): string {
  return (
    `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}` +
    `T${two(date.getHours())}:${two(date.getMinutes())}`
  );
}

/** The moment a local date-and-time field names, or null when it names none. */
export function fromLocalInputValue(value: string): Date | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})$/.exec(value);
  if (!match) return null;
  const [, year, month, day, hour, minute] = match.map<number>(Number);
  const date = new Date(year!, month! - 1, day, hour, minute);
  // A field's value that the calendar does not have (the 31st of April) rolls over: refuse it.
  return date.getMonth() === month! - 1 && date.getDate() === day ? date : null;
}
