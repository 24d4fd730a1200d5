import { describe, expect, it } from 'vitest';
import {
  DEFAULT_TAG_TEXT,
  SPACE_COLORS,
  TAG_COLORS,
  colorsIcon,
  getTagColor,
  rcolor,
  rcolorTags,
} from './colors';

describe('colorsIcon', () => {
  it.each([
    [1, '#fb8c72'],
    [12, '#1b79df'],
    [13, '#d5e1e4'],
    [99, '#d5e1e4'],
    [0, '#d5e1e4'],
    [undefined, '#d5e1e4'],
    [null, '#d5e1e4'],
    [100, '#9aafb4'],
    [101, '#47a1ed'],
    [102, '#05d677'],
    [103, '#fcb504'],
    [104, '#ff3d67'],
    [109, '#9aafb4'],
    [214, '#ff3d67'],
  ])('icon %s is %s', (icon, colour) => {
    expect(colorsIcon(icon)).toBe(colour);
  });
});

describe('tag colours', () => {
  it.each([
    ['#EEEBFF', '#3251DF'],
    ['#e6f7e6', '#388E3C'],
    ['#FFF5E6', '#DF5D32'],
    ['#123456', DEFAULT_TAG_TEXT],
    [undefined, DEFAULT_TAG_TEXT],
  ])('background %s has text %s', (background, text) => {
    expect(getTagColor(background)).toBe(text);
  });

  it('the unknown background text is the dark teal with alpha', () => {
    expect(DEFAULT_TAG_TEXT).toBe('#09323Ade');
  });

  it('random picks reach every entry and stay in range at the edges', () => {
    const n = SPACE_COLORS.length;
    expect(SPACE_COLORS.map((_, i) => rcolor(() => (i + 0.5) / n))).toEqual([...SPACE_COLORS]);
    expect(rcolor(() => 0.999999999)).toBe(SPACE_COLORS[n - 1]);
    const m = TAG_COLORS.length;
    expect(TAG_COLORS.map((_, i) => rcolorTags(() => (i + 0.5) / m))).toEqual(
      TAG_COLORS.map((entry) => entry.background),
    );
  });
});
