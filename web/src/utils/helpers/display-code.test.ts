import { describe, expect, it } from 'vitest';
import { displayCode } from './display-code';

describe('displayCode', () => {
  it.each([
    ['Design', 42, 'DES-42'],
    ['design', '7', 'DES-7'],
    ['Ux', 3, 'UX-3'],
    ['  Marketing', 5, 'MAR-5'],
    [undefined, 5, '-5'],
    ['Design', undefined, ''],
    ['Design', '', ''],
    ['Design', 0, 'DES-0'],
    // Three characters, not three UTF-16 units: an emoji is kept whole.
    ['🚀🚀🚀 Launch', 9, '🚀🚀🚀-9'],
    ['Équipe', 1, 'ÉQU-1'],
  ])('%j and %j give %j', (name, idCode, expected) => {
    expect(displayCode({ idCode, project: name === undefined ? null : { name } })).toBe(expected);
  });
});
