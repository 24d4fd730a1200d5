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

  // Size and colour share the text- prefix; the theme's names tell them apart.
  it.each([
    [['text-sm', 'text-primaryText'], 'text-sm text-primaryText'],
    [['text-md', 'text-secondaryText'], 'text-md text-secondaryText'],
    [['text-primaryText', 'text-blue'], 'text-blue'],
    [['text-xs', 'text-md'], 'text-md'],
    [['bg-primary', 'bg-secondary-hover'], 'bg-secondary-hover'],
    [['bg-blue', 'bg-blue/50'], 'bg-blue/50'],
    [['border', 'border-primaryBorder'], 'border border-primaryBorder'],
    [['border-primaryBorder', 'border-divider'], 'border-divider'],
    [['shadow-popup', 'shadow-dialog'], 'shadow-dialog'],
    [['shadow-popup', 'shadow-blue'], 'shadow-popup shadow-blue'],
    [['rounded-xsmall', 'rounded-modal'], 'rounded-modal'],
    [['p-xsmall', 'p-medium'], 'p-medium'],
    [['leading-body', 'leading-relaxed'], 'leading-relaxed'],
    [['z-dropdown', 'z-[4000]'], 'z-[4000]'],
    [['z-40', 'z-toolbar'], 'z-toolbar'],
    [['animate-slideDown', 'animate-fadeIn'], 'animate-fadeIn'],
    [['grid-rows-2', 'grid-rows-calendar-grid'], 'grid-rows-calendar-grid'],
  ])('%j → %s', (inputs, expected) => {
    expect(cn(...inputs)).toBe(expected);
  });
});
