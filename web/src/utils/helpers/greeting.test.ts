import { describe, expect, it } from 'vitest';
import { greetingKey, greetingName } from './greeting';

describe('greetingKey', () => {
  it.each<[string, number, number, string]>([
    ['midnight', 0, 0, 'home.good_morning'],
    ['11:59', 11, 59, 'home.good_morning'],
    ['12:00', 12, 0, 'home.good_afternoon'],
    ['17:59', 17, 59, 'home.good_afternoon'],
    ['18:00', 18, 0, 'home.good_evening'],
    ['23:59', 23, 59, 'home.good_evening'],
  ])('at %s', (_, hour, minute, key) => {
    expect(greetingKey(new Date(2026, 11, 27, hour, minute, 59, 999))).toBe(key);
  });
});

describe('greetingName', () => {
  it.each<[string | null | undefined, string]>([
    ['ada', 'Ada'],
    ['Ben', 'Ben'],
    ['  élodie ', 'Élodie'],
    ['', ''],
    [null, ''],
    [undefined, ''],
  ])('%j reads %j', (first, shown) => {
    expect(greetingName(first)).toBe(shown);
  });
});
