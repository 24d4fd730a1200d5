import type { DateValue } from '../../js/types';
import { toTime } from './date-helpers';

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

/** How long ago something happened, in the step that the recent-activity cards show. */
export type RelativeAge =
  | { unit: 'now' }
  | { unit: 'minutes'; count: number }
  | { unit: 'hours'; count: number }
  | { unit: 'yesterday' }
  | { unit: 'days'; count: number };

/**
 * Under a minute "now", then whole minutes under an hour, whole hours under a day, one day
 * "yesterday", else whole days. A time in the future, or none, counts as now.
 */
export function relativeAge(date: DateValue | number | null | undefined, now: number): RelativeAge {
  const elapsed = now - toTime(date);
  if (!(elapsed >= MINUTE)) return { unit: 'now' };
  if (elapsed < HOUR) return { unit: 'minutes', count: Math.floor(elapsed / MINUTE) };
  if (elapsed < DAY) return { unit: 'hours', count: Math.floor(elapsed / HOUR) };
  const days = Math.floor(elapsed / DAY);
  return days === 1 ? { unit: 'yesterday' } : { unit: 'days', count: days };
}

/** The card's text for an age: "Just now", "5m ago", "3h ago", "Yesterday", "4d ago". */
export function relativeAgeText(
  age: RelativeAge,
  t: (key: string, fallback: string) => string,
): string {
  switch (age.unit) {
    case 'now':
      return t('home.just_now', 'Just now');
    case 'minutes':
      return `${age.count}${t('home.minutes_ago', 'm ago')}`;
    case 'hours':
      return `${age.count}${t('home.hours_ago', 'h ago')}`;
    case 'yesterday':
      return t('home.yesterday', 'Yesterday');
    case 'days':
      return `${age.count}${t('home.days_ago', 'd ago')}`;
  }
}
