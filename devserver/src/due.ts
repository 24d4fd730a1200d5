// Due-date columns of the board. A client names its IANA time zone, so that "today" and the
// week's end are its own local midnights; without one the service's zone is used.
export type DueBucket = 'unassigned' | 'overdue' | 'today' | 'next7days' | 'later';

// How the board's due-date columns name their zone in the `sort` argument.
export const ZONE_PREFIX = 'zone:';

export function zoneOf(sort: unknown): string | undefined {
  if (typeof sort !== 'string' || !sort.startsWith(ZONE_PREFIX)) return undefined;
  const zone = sort.slice(ZONE_PREFIX.length);
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: zone });
    return zone;
  } catch {
    return undefined;
  }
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

// Local midnight `days` calendar days after the day of `at`, in `timeZone`.
export function midnightAfter(at: Date, days: number, timeZone?: string): number {
  if (!timeZone) return new Date(at.getFullYear(), at.getMonth(), at.getDate() + days).getTime();
  const { year, month, day } = zonedParts(at.getTime(), timeZone);
  const wanted = Date.UTC(year, month - 1, day + days);
  // The zone's offset at the answer can differ from its offset now; two steps settle it.
  let guess = wanted;
  for (let step = 0; step < 2; step++) guess = wanted - (zonedParts(guess, timeZone).wall - guess);
  return guess - (guess % 1000);
}

// The client's rule: before today's midnight overdue; on today's date today; after now and no
// later than the midnight seven days ahead next7days; after that later.
export function dueBucket(deadline: string | null, at: Date, timeZone?: string): DueBucket {
  if (!deadline) return 'unassigned';
  const due = new Date(deadline).getTime();
  if (Number.isNaN(due)) return 'unassigned';
  if (due < midnightAfter(at, 0, timeZone)) return 'overdue';
  if (due < midnightAfter(at, 1, timeZone)) return 'today';
  const weekEnd = midnightAfter(at, 7, timeZone);
  if (due > at.getTime() && due <= weekEnd) return 'next7days';
  if (due > weekEnd) return 'later';
  return 'unassigned';
}
