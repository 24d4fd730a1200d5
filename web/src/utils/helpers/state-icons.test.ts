import { describe, expect, it } from 'vitest';
import type { StateColour, StateShape } from './state-icons';
import { decodeIcon, encodeIcon, isDoneIcon, STATE_COLOURS, STATE_SHAPES } from './state-icons';

describe('decodeIcon', () => {
  it.each<[number | null | undefined, StateShape, StateColour]>([
    [1, 'empty', 'grey'],
    [2, 'half', 'blue'],
    [3, 'half', 'yellow'],
    [4, 'check', 'green'],
    [5, 'check', 'blue'],
    [6, 'empty', 'grey'],
    [7, 'filled', 'green'],
    [8, 'filled', 'blue'],
    [9, 'cancel', 'grey'],
    [10, 'filled', 'red'],
    [11, 'check', 'yellow'],
    [12, 'check', 'blue'],
    [100, 'empty', 'grey'],
    [113, 'half', 'yellow'],
    [130, 'check', 'grey'],
    [131, 'check', 'blue'],
    [132, 'check', 'green'],
    [133, 'check', 'yellow'],
    [134, 'check', 'red'],
    [142, 'cancel', 'green'],
    [144, 'cancel', 'red'],
    // A last digit beyond the colours, a tens digit beyond the shapes, and numbers that are
    // neither a code nor an older icon all show the empty grey ring.
    [105, 'empty', 'grey'],
    [139, 'empty', 'grey'],
    [145, 'empty', 'grey'],
    [150, 'empty', 'grey'],
    [157, 'empty', 'grey'],
    [0, 'empty', 'grey'],
    [13, 'empty', 'grey'],
    [99, 'empty', 'grey'],
    [-4, 'empty', 'grey'],
    [1000, 'empty', 'grey'],
    [1032, 'empty', 'grey'],
    [132.5, 'empty', 'grey'],
    [4.5, 'empty', 'grey'],
    [Number.NaN, 'empty', 'grey'],
    [undefined, 'empty', 'grey'],
    [null, 'empty', 'grey'],
  ])('%s shows %s in %s', (icon, shape, colour) => {
    expect(decodeIcon(icon)).toEqual({ shape, colour });
  });
});

describe('encodeIcon', () => {
  it('gives every shape in every colour a code that decodes back to it', () => {
    const codes = STATE_SHAPES.flatMap((shape) =>
      STATE_COLOURS.map((colour) => {
        const code = encodeIcon(shape.name, colour.name);
        expect(decodeIcon(code)).toEqual({ shape: shape.name, colour: colour.name });
        return code;
      }),
    );
    expect(Math.min(...codes)).toBe(100);
    expect(Math.max(...codes)).toBe(144);
    expect(new Set(codes).size).toBe(25);
  });

  it.each<[StateShape, StateColour, number]>([
    ['check', 'green', 132],
    ['check', 'red', 134],
    ['half', 'yellow', 113],
    ['cancel', 'grey', 140],
  ])('%s in %s is %i', (shape, colour, code) => {
    expect(encodeIcon(shape, colour)).toBe(code);
  });
});

describe('isDoneIcon', () => {
  it('is true exactly for the check mark, old numbers included', () => {
    const done = [
      ...Array.from({ length: 13 }, (_, i) => i),
      ...Array.from({ length: 45 }, (_, i) => 100 + i),
      150,
      1000,
    ].filter((icon) => isDoneIcon(icon));
    expect(done).toEqual([4, 5, 11, 12, 130, 131, 132, 133, 134]);
    expect(isDoneIcon(undefined)).toBe(false);
  });
});
