import { describe, expect, it } from 'vitest';
import { cn } from './cn';

describe('cn', () => {
  it.each([
    [['px-2 py-1', 'px-4'], 'py-1 px-4'],
    [['rounded-lg', false, undefined, 'rounded-none'], 'rounded-none'],
    [['text-sm', { 'font-bold': true, italic: false }], 'text-sm font-bold'],
    // The theme's own scale names replace and are replaced like the standard ones.
    [['rounded-xsmall', 'rounded-full'], 'rounded-full'],
    [['rounded-full', 'rounded-modal'], 'rounded-modal'],
    [['shadow-popup', 'shadow-none'], 'shadow-none'],
    [['p-2', 'p-xsmall'], 'p-xsmall'],
    [['z-10', 'z-dropdown'], 'z-dropdown'],
    [['animate-pulse-custom', 'animate-none'], 'animate-none'],
    // A theme colour and a font size are different properties: both stay.
    [['text-md', 'text-primaryText'], 'text-md text-primaryText'],
    [['text-primaryText', 'text-md', 'text-blue'], 'text-md text-blue'],
  ])('%j → %s', (inputs, expected) => {
    expect(cn(...inputs)).toBe(expected);
  });
});
