import { describe, expect, it } from 'vitest';
import {
  TIME_UNIT_TABLES,
  TIME_UNIT_WORDS,
  convertTime,
  estimateSuggestions,
  estimateText,
  isBareNumber,
  type TimeUnit,
} from './convert-time';

const length = (weeks: number, days: number, hours: number, minutes: number) => ({
  weeks,
  days,
  hours,
  minutes,
});

describe('the unit words', () => {
  it('merge into one table of 122 words', () => {
    expect(TIME_UNIT_WORDS.size).toBe(122);
  });

  it('give a word the same unit in every language that has it', () => {
    const seen = new Map<string, TimeUnit>();
    for (const table of TIME_UNIT_TABLES) {
      for (const unit of Object.keys(table) as TimeUnit[]) {
        for (const word of table[unit]) {
          expect(seen.get(word) ?? unit, word).toBe(unit);
          seen.set(word, unit);
        }
      }
    }
  });
});

describe('convertTime', () => {
  it.each([
    ['1h 30m', length(0, 0, 1, 30)],
    ['90m', length(0, 0, 1, 30)],
    ['1.5h', length(0, 0, 1, 30)],
    ['1,5h', length(0, 0, 1, 30)],
    ['1 year', length(52, 1, 0, 0)],
    ['1 month', length(4, 2, 0, 0)],
    ['2 semanas', length(2, 0, 0, 0)],
    ['3 Tage', length(0, 3, 0, 0)],
    ['2 mês', length(8, 4, 0, 0)],
    ['3 días', length(0, 3, 0, 0)],
    ['3 di\u0301as', length(0, 3, 0, 0)],
    ['2 me\u0302s', length(8, 4, 0, 0)],
    ['1 Woche 2 Tage', length(1, 2, 0, 0)],
    ['2 ore 15 minuti', length(0, 0, 2, 15)],
    ['1 jour 3 heures', length(0, 1, 3, 0)],
    ['10 sec', length(0, 0, 0, 0)],
    ['5 hr', length(0, 0, 0, 0)],
    ['10 sec 5 hr 2h', length(0, 0, 2, 0)],
    ['1.5d', length(0, 1, 12, 0)],
    ['0.5h', length(0, 0, 0, 30)],
    ['1.5', length(0, 0, 0, 0)],
    ['', length(0, 0, 0, 0)],
    ['0.9999h', length(0, 0, 1, 0)],
    ['8 D', length(1, 1, 0, 0)],
  ])('%j gives %j', (text, expected) => {
    expect(convertTime(text)).toEqual(expected);
  });
});

describe('estimateText', () => {
  it.each([
    [length(0, 0, 1, 30), '1 hour 30 min'],
    [length(52, 1, 0, 0), '52 weeks 1 day'],
    [length(1, 2, 3, 1), '1 week 2 days 3 hours 1 min'],
    [length(0, 0, 2, 0), '2 hours'],
    [length(0, 0, 0, 0), null],
    [{}, null],
    [null, null],
    [undefined, null],
  ])('%j reads %j', (value, expected) => {
    expect(estimateText(value)).toBe(expected);
  });
});

describe('estimateSuggestions', () => {
  it('offers the quick values for an empty field', () => {
    expect(estimateSuggestions('  ')).toEqual([
      { code: '1h', length: length(0, 0, 1, 0) },
      { code: '1d', length: length(0, 1, 0, 0) },
      { code: '1w', length: length(1, 0, 0, 0) },
    ]);
  });

  it('offers hours, days and weeks of a bare number, minutes included', () => {
    expect(estimateSuggestions('1,5')).toEqual([
      { code: '1.5h', length: length(0, 0, 1, 30) },
      { code: '1.5d', length: length(0, 1, 12, 0) },
      { code: '1.5w', length: length(1, 3, 12, 0) },
    ]);
  });

  it('offers the conversion of any other text', () => {
    expect(estimateSuggestions('0.5h')).toEqual([{ code: '0.5h', length: length(0, 0, 0, 30) }]);
  });

  it.each([
    ['3', true],
    ['1.5', true],
    ['1,5', true],
    [' 2 ', true],
    ['1.', false],
    ['3h', false],
    ['', false],
  ])('takes %j as a bare number: %s', (text, expected) => {
    expect(isBareNumber(text)).toBe(expected);
  });
});
