import { expect, it } from 'vitest';
import { badgeGlyph, trayLayout, trayTooltip } from './badge-drawing';

it.each([
  [1, '1', 11],
  [7, '7', 11],
  [9, '9', 11],
  [10, '10', 9],
  [99, '99', 9],
  [100, '99+', 9],
  [150, '99+', 9],
])('the badge for %i reads %j in %i px', (count, text, fontPx) => {
  expect(badgeGlyph(count)).toEqual({ text, fontPx });
});

it.each([
  [0, { x: -1, y: -1, side: 35 }],
  [1, { x: 1, y: 3, side: 28, dot: { cx: 26, cy: 6, r: 6 } }],
  [150, { x: 1, y: 3, side: 28, dot: { cx: 26, cy: 6, r: 6 } }],
])('the tray picture for %i unread', (count, layout) => {
  expect(trayLayout(count)).toEqual(layout);
});

it.each([
  [0, 'Halvenrod'],
  [5, 'Halvenrod — 5 unread'],
  [150, 'Halvenrod — 150 unread'],
])('the tray tooltip for %i unread is %j', (count, tooltip) => {
  expect(trayTooltip(count)).toBe(tooltip);
});
