import type { Length } from '../../js/types/tasks';

export type TimeUnit = 'years' | 'months' | 'weeks' | 'days' | 'hours' | 'minutes';
type UnitWords = Readonly<Record<TimeUnit, readonly string[]>>;

export const enTimeUnits: UnitWords = {
  years: ['y', 'yea', 'year', 'years'],
  months: ['mo', 'mon', 'mont', 'month', 'months'],
  weeks: ['w', 'we', 'wee', 'week', 'weeks'],
  days: ['d', 'da', 'day', 'days'],
  hours: ['h', 'ho', 'hou', 'hour', 'hours'],
  minutes: ['m', 'mi', 'min', 'minu', 'minut', 'minute', 'minutes'],
};

export const esTimeUnits: UnitWords = {
  years: ['a', 'añ', 'año', 'años'],
  months: ['me', 'mes', 'mese', 'meses'],
  weeks: ['se', 'sem', 'sema', 'seman', 'semana', 'semanas'],
  days: ['d', 'di', 'dí', 'dia', 'día', 'días', 'dias'],
  hours: ['h', 'ho', 'hor', 'hora', 'horas'],
  minutes: ['m', 'mi', 'min', 'minu', 'minut', 'minuto', 'minutos'],
};

export const itTimeUnits: UnitWords = {
  years: ['a', 'an', 'ann', 'anno', 'anni'],
  months: ['me', 'mes', 'mese', 'mesi'],
  weeks: ['se', 'set', 'sett', 'setti', 'settim', 'settima', 'settimana', 'settimane'],
  days: ['g', 'gi', 'gio', 'gior', 'giorn', 'giorno', 'giorni'],
  hours: ['o', 'or', 'ora', 'ore'],
  minutes: ['m', 'mi', 'min', 'minu', 'minut', 'minuto', 'minuti'],
};

export const frTimeUnits: UnitWords = {
  years: ['a', 'an', 'ann', 'anne', 'année', 'années'],
  months: ['mo', 'mois'],
  weeks: ['se', 'sem', 'sema', 'semai', 'semaine', 'semaines'],
  days: ['jo', 'jou', 'jour', 'jours'],
  hours: ['h', 'he', 'heu', 'heur', 'heure', 'heures'],
  minutes: ['m', 'mi', 'min', 'minu', 'minut', 'minute', 'minutes'],
};

export const ptTimeUnits: UnitWords = {
  years: ['a', 'an', 'ano', 'anos'],
  months: ['me', 'mes', 'mês', 'meses'],
  weeks: ['se', 'sem', 'sema', 'seman', 'semana', 'semanas'],
  days: ['d', 'di', 'dia', 'dias'],
  hours: ['h', 'ho', 'hor', 'hora', 'horas'],
  minutes: ['m', 'mi', 'min', 'minu', 'minut', 'minuto', 'minutos'],
};

export const deTimeUnits: UnitWords = {
  years: ['ja', 'jah', 'jahr', 'jahre', 'jahren'],
  months: ['mo', 'mon', 'mona', 'monat', 'monate'],
  weeks: ['w', 'wo', 'woch', 'woche', 'wochen'],
  days: ['t', 'ta', 'tag', 'tage', 'tagen'],
  hours: ['h', 'st', 'stu', 'stun', 'stund', 'stunde', 'stunden'],
  minutes: ['m', 'mi', 'min', 'minu', 'minut', 'minute', 'minuten'],
};

export const TIME_UNIT_TABLES = [
  enTimeUnits,
  esTimeUnits,
  itTimeUnits,
  frTimeUnits,
  ptTimeUnits,
  deTimeUnits,
] as const;

const MINUTES_PER_DAY = 24 * 60;

export const UNIT_MINUTES: Readonly<Record<TimeUnit, number>> = {
  years: 365 * MINUTES_PER_DAY,
  months: 30 * MINUTES_PER_DAY,
  weeks: 7 * MINUTES_PER_DAY,
  days: MINUTES_PER_DAY,
  hours: 60,
  minutes: 1,
};

// The words of every language in one table: a word several languages share means the same
// unit in each of them (a test holds the tables to that).
export const TIME_UNIT_WORDS: ReadonlyMap<string, TimeUnit> = new Map(
  TIME_UNIT_TABLES.flatMap((table) =>
    (Object.keys(table) as TimeUnit[]).flatMap((unit) =>
      table[unit].map((word) => [word.normalize('NFC'), unit] as const),
    ),
  ),
);

// A number, "." or "," and more digits optionally, blanks, then a word of letters of any script.
const AMOUNT_AND_WORD = /(\d+(?:[.,]\d+)?)\s*(\p{L}+)/gu;

/** The total of every "number unit" pair of the text, in minutes; unknown words add nothing. */
export function totalMinutes(text: string): number {
  let total = 0;
  for (const [, amount, word] of text.normalize('NFC').matchAll(AMOUNT_AND_WORD)) {
    const unit = TIME_UNIT_WORDS.get(word!.toLowerCase());
    if (unit) total += Number(amount!.replace(',', '.')) * UNIT_MINUTES[unit];
  }
  return total;
}

/** Free text such as "2h 30m", "3 días" or "1 Woche" as weeks, days, hours and minutes. */
export function convertTime(text: string): Required<Omit<Length, '__typename'>> {
  // Rounded once at the start, so that 59.7 minutes becomes an hour rather than "60 min".
  let rest = Math.round(totalMinutes(text));
  const weeks = Math.floor(rest / UNIT_MINUTES.weeks);
  rest -= weeks * UNIT_MINUTES.weeks;
  const days = Math.floor(rest / UNIT_MINUTES.days);
  rest -= days * UNIT_MINUTES.days;
  const hours = Math.floor(rest / UNIT_MINUTES.hours);
  return { weeks, days, hours, minutes: rest - hours * UNIT_MINUTES.hours };
}

/** "1 week 2 days 3 hours 5 min" from the non-zero parts; null when there is no estimate. */
export function estimateText(length: Length | null | undefined): string | null {
  if (!length) return null;
  const parts = [
    [length.weeks, 'week'],
    [length.days, 'day'],
    [length.hours, 'hour'],
  ] as const;
  const words = parts
    .filter(([count]) => count)
    .map(([count, word]) => `${count} ${word}${count === 1 ? '' : 's'}`);
  if (length.minutes) words.push(`${length.minutes} min`);
  return words.length ? words.join(' ') : null;
}

/** True for a number without a unit: digits with an optional "." or "," part. */
export function isBareNumber(text: string): boolean {
  return /^\d+(?:[.,]\d+)?$/.test(text.trim());
}

export interface EstimateSuggestion {
  /** The text that is converted, shown on the right ("1.5h"). */
  code: string;
  length: ReturnType<typeof convertTime>;
}

const QUICK_CODES = ['1h', '1d', '1w'] as const;

/**
 * What the estimate menu offers for the typed text: the quick values for an empty field,
 * hours, days and weeks for a bare number, else the conversion of the text itself.
 */
export function estimateSuggestions(text: string): EstimateSuggestion[] {
  const typed = text.trim();
  const codes = !typed
    ? QUICK_CODES
    : isBareNumber(typed)
      ? ['h', 'd', 'w'].map((unit) => `${typed.replace(',', '.')}${unit}`)
      : [typed];
  return codes.map((code) => ({ code, length: convertTime(code) }));
}
