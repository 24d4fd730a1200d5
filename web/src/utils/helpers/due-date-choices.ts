import { addDays } from 'date-fns';

export type QuickChoiceKey = 'today' | 'tomorrow' | 'this_weekend' | 'next_week' | 'next_weekend';

export interface QuickChoice {
  /** The text key under `duedate.`. */
  key: QuickChoiceKey;
  date: Date;
}

/**
 * The quick due dates from `now`, each keeping its time of day (`addDays` counts calendar
 * days, so a daylight-saving change in between does not shift the clock time).
 */
export function quickChoices(now: Date): QuickChoice[] {
  const weekday = now.getDay();
  const offsets: [QuickChoiceKey, number][] = [
    ['today', 0],
    ['tomorrow', 1],
    ['this_weekend', 6 - weekday],
    ['next_week', 7 - weekday + 1],
    ['next_weekend', 7 - weekday + 6],
  ];
  return offsets.map(([key, days]) => ({ key, date: addDays(now, days) }));
}

export const RECURRENCE_FREQUENCIES = ['days', 'Weekly', 'Monthly', 'Yearly'] as const;
export type RecurrenceFrequency = (typeof RECURRENCE_FREQUENCIES)[number];

/** The text key under `duedate.` of each unit of the selector, in its order. */
export const FREQUENCY_LABEL_KEYS: Readonly<Record<RecurrenceFrequency, string>> = {
  days: 'days',
  Weekly: 'weeks',
  Monthly: 'months',
  Yearly: 'years',
};

export function isRecurrenceFrequency(value: unknown): value is RecurrenceFrequency {
  return (RECURRENCE_FREQUENCIES as readonly unknown[]).includes(value);
}

/** The typed amount when it is a whole number of at least 1, else `previous`. */
export function parseAmount(text: string, previous: number): number {
  const typed = text.trim();
  if (!/^\d+$/.test(typed)) return previous;
  const amount = Number(typed);
  return amount >= 1 && Number.isSafeInteger(amount) ? amount : previous;
}
