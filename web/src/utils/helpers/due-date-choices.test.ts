import { TZDate } from '@date-fns/tz';
import { describe, expect, it } from 'vitest';
import { isRecurrenceFrequency, parseAmount, quickChoices } from './due-date-choices';

const ZONE = 'Europe/Berlin';

// "MM-DD+HH" is that day at 15:00 in Berlin with its offset from UTC in hours.
function at(day: string): string {
  const [monthDay, offset] = day.split('+');
  return `2026-${monthDay}T15:00:00.000+${offset}:00`;
}

function berlin(month: number, day: number): TZDate {
  return new TZDate(2026, month - 1, day, 15, 0, ZONE);
}

describe('quickChoices', () => {
  // Two weeks with a daylight-saving change: summer time starts on 29 March and ends on
  // 25 October 2026, and every choice still falls at 15:00 on the Berlin clock.
  it.each<[string, TZDate, string[]]>([
    ['Monday', berlin(3, 23), ['03-23+01', '03-24+01', '03-28+01', '03-30+02', '04-04+02']],
    ['Tuesday', berlin(3, 24), ['03-24+01', '03-25+01', '03-28+01', '03-30+02', '04-04+02']],
    ['Wednesday', berlin(3, 25), ['03-25+01', '03-26+01', '03-28+01', '03-30+02', '04-04+02']],
    ['Thursday', berlin(3, 26), ['03-26+01', '03-27+01', '03-28+01', '03-30+02', '04-04+02']],
    ['Friday', berlin(3, 27), ['03-27+01', '03-28+01', '03-28+01', '03-30+02', '04-04+02']],
    ['Saturday', berlin(3, 28), ['03-28+01', '03-29+02', '03-28+01', '03-30+02', '04-04+02']],
    ['Sunday', berlin(3, 29), ['03-29+02', '03-30+02', '04-04+02', '04-06+02', '04-11+02']],
    [
      'Wednesday in October',
      berlin(10, 21),
      ['10-21+02', '10-22+02', '10-24+02', '10-26+01', '10-31+01'],
    ],
    [
      'Saturday in October',
      berlin(10, 24),
      ['10-24+02', '10-25+01', '10-24+02', '10-26+01', '10-31+01'],
    ],
  ])('on a %s', (_, now, expected) => {
    const choices = quickChoices(now);
    expect(choices.map((choice) => choice.key)).toEqual([
      'today',
      'tomorrow',
      'this_weekend',
      'next_week',
      'next_weekend',
    ]);
    expect(choices.map((choice) => choice.date.toISOString())).toEqual(expected.map(at));
  });

  it('keeps the minutes and seconds of now', () => {
    const now = new TZDate(2026, 2, 28, 9, 41, 27, ZONE);
    expect(quickChoices(now)[1]!.date.toISOString()).toBe('2026-03-29T09:41:27.000+02:00');
  });
});

describe('parseAmount', () => {
  it.each([
    ['3', 3],
    [' 12 ', 12],
    ['1', 1],
    ['0', 5],
    ['00', 5],
    ['-2', 5],
    ['2.5', 5],
    ['abc', 5],
    ['3a', 5],
    ['', 5],
    ['99999999999999999999', 5],
  ])('%j over 5 gives %d', (text, expected) => {
    expect(parseAmount(text, 5)).toBe(expected);
  });
});

describe('isRecurrenceFrequency', () => {
  it.each([
    ['days', true],
    ['Weekly', true],
    ['Monthly', true],
    ['Yearly', true],
    ['weekly', false],
    [null, false],
  ])('%j: %s', (value, expected) => {
    expect(isRecurrenceFrequency(value)).toBe(expected);
  });
});
