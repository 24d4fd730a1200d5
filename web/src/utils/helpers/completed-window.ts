import type { CompletedWindow } from './display-settings';
import { isDoneName } from './done-names';
import type { ListItem } from './list-item';
import { timeOf } from './list-item';

const WINDOW_DAYS: Partial<Record<CompletedWindow, number>> = { day: 1, week: 7, month: 30 };

/** The clock the window is judged by; tests pin both. */
export interface Clock {
  now?: number;
  /** An IANA time zone; the browser's own when absent. */
  timeZone?: string;
}

function zonedParts(time: number, timeZone: string) {
  const parts = new Intl.DateTimeFormat('en-US', {
    timeZone,
    hourCycle: 'h23',
    year: 'numeric',
    month: 'numeric',
    day: 'numeric',
    hour: 'numeric',
    minute: 'numeric',
    second: 'numeric',
  }).formatToParts(time);
  const part = (type: Intl.DateTimeFormatPartTypes) =>
    Number(parts.find((entry) => entry.type === type)?.value);
  return {
    year: part('year'),
    month: part('month'),
    day: part('day'),
    wall: Date.UTC(
      part('year'),
      part('month') - 1,
      part('day'),
      part('hour'),
      part('minute'),
      part('second'),
    ),
  };
}

/** Midnight, in the given zone, of the day `days` days before the day of `now`. */
export function midnightDaysBefore(
  days: number,
  { now = Date.now(), timeZone }: Clock = {},
): number {
  if (!timeZone) {
    const today = new Date(now);
    return new Date(today.getFullYear(), today.getMonth(), today.getDate() - days).getTime();
  }
  const { year, month, day } = zonedParts(now, timeZone);
  const wanted = Date.UTC(year, month - 1, day - days);
  // The zone's offset at the answer can differ from the offset now; two steps settle it.
  let guess = wanted;
  for (let step = 0; step < 2; step += 1) {
    const offset = zonedParts(guess, timeZone).wall - guess;
    guess = wanted - offset;
  }
  return guess - (guess % 1000);
}

/**
 * Whether the completed-tasks window keeps an item. It judges only tasks in a finished state
 * (any of the done names): an open task stays whatever its age. A finished task is dated by
 * its completion time, else its last update; without either it is hidden.
 */
export function passesCompletedWindow(
  item: ListItem,
  window: string | null | undefined,
  clock: Clock = {},
): boolean {
  const days = window ? WINDOW_DAYS[window as CompletedWindow] : undefined;
  if (days === undefined) return true;
  const state = item.stateProject ?? item.state;
  if (!state || !isDoneName(state.value)) return true;
  const completed = timeOf(item.completedAt);
  const time = Number.isNaN(completed) ? timeOf(item.updatedAt) : completed;
  if (Number.isNaN(time)) return false;
  return time >= midnightDaysBefore(days, clock);
}
