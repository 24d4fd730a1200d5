import { describe, expect, it } from 'vitest';
import { cn } from './cn';

describe('cn', () => {
  it.each([
    [['px-2 py-1', 'px-4'], 'py-1 px-4'],
    [['rounded-lg', false, undefined, 'rounded-none'], 'rounded-none'],
    [['text-sm', { 'font-bold': true, italic: false }], 'text-sm font-bold'],
  ])('%j → %s', (inputs, expected) => {
    expect(cn(...inputs)).toBe(expected);
  });
});
