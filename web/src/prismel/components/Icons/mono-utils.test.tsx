import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { hvBiBellMono, hvBiTaskMono } from './index';
import {
  monoAccentActiveFromProps,
  monoGradientFromProps,
  resolveMainColor,
  resolveSecondaryFill,
} from './mono-utils';
import type { MonoSvgProps } from './mono-utils';

// JSX needs capitalised names to treat these as components.
const TaskMono = hvBiTaskMono;
const BellMono = hvBiBellMono;

describe('mono attribute readers', () => {
  it.each<[MonoSvgProps['data-accent'], boolean]>([
    [undefined, false],
    [true, true],
    ['', true],
    ['true', true],
    [false, false],
    ['false', false],
  ])('data-accent %j is on: %s', (value, on) => {
    expect(monoAccentActiveFromProps({ 'data-accent': value })).toBe(on);
    expect(monoGradientFromProps({ 'data-mono-gradient': value })).toBe(on);
  });

  it.each<[MonoSvgProps, string, { fill: string; fillOpacity: number }]>([
    [{}, 'currentColor', { fill: 'none', fillOpacity: 1 }],
    [{ 'data-main-color': 'white' }, '#fff', { fill: 'none', fillOpacity: 1 }],
    [{ 'data-accent': true }, 'currentColor', { fill: 'currentColor', fillOpacity: 0.3 }],
    [
      { 'data-accent': true, 'data-main-color': 'white' },
      '#fff',
      { fill: 'url(#g)', fillOpacity: 1 },
    ],
    [
      { 'data-accent': '', 'data-main-color': 'secondaryText' },
      'currentColor',
      {
        fill: 'currentColor',
        fillOpacity: 0.3,
      },
    ],
  ])('%j: main %s, rear %j', (props, main, rear) => {
    expect(resolveMainColor(props)).toBe(main);
    expect(resolveSecondaryFill(props, 'g')).toEqual(rear);
  });
});

// The rear tile is the path drawn inside the gap mask's group.
function rearTile(container: HTMLElement) {
  return container.querySelector('g[mask] > path');
}

describe('mono icons', () => {
  it('task with accent on white shows the yellow rear tile and a white front', () => {
    const { container } = render(<TaskMono data-accent data-main-color="white" />);
    const fill = rearTile(container)?.getAttribute('fill') ?? '';
    const id = /^url\(#(.+)\)$/.exec(fill)?.[1];
    const stops = [...container.querySelectorAll(`[id="${id}"] stop`)].map(
      (s) => (s as SVGStopElement).style.stopColor,
    );
    expect(stops.map((c) => c.toLowerCase())).toEqual(['#ffb400', '#cc9100'].map(hexToRgb));
    expect(container.querySelector('svg > g:last-child > path')?.getAttribute('fill')).toBe('#fff');
  });

  it('task with accent alone shows a 30 % rear tile in the current colour', () => {
    const { container } = render(<TaskMono data-accent />);
    const tile = rearTile(container);
    expect(tile?.getAttribute('fill')).toBe('currentColor');
    expect(tile?.getAttribute('fill-opacity')).toBe('0.3');
  });

  it('task at rest draws outlines only', () => {
    const { container } = render(<TaskMono />);
    expect(rearTile(container)?.getAttribute('fill')).toBeNull();
    expect(container.querySelector('linearGradient')).toBeNull();
  });

  it.each([
    [{}, 'currentColor', '0.3'],
    [{ 'data-main-color': 'white' as const }, '#fff', '0.3'],
    [{ 'data-accent': true }, 'currentColor', '1'],
    [{ 'data-mono-gradient': true }, 'currentColor', '0.3'],
    [{ 'data-accent': true, 'data-mono-gradient': true }, 'url', '1'],
  ])('bell %j paints its clapper %s at %s', (props, fill, opacity) => {
    const { container } = render(<BellMono {...props} />);
    const clapper = container.querySelector('svg > path');
    expect(clapper?.getAttribute('fill')?.startsWith(fill)).toBe(true);
    expect(clapper?.getAttribute('fill-opacity')).toBe(opacity);
    if (fill === 'url') {
      const stops = [...container.querySelectorAll('stop')].map((s) => s.style.stopColor);
      expect(stops).toEqual(['var(--mono-accent-from)', 'var(--mono-accent-to)']);
      const gradient = container.querySelector('linearGradient');
      expect([gradient?.getAttribute('x1'), gradient?.getAttribute('y2')]).toEqual(['15%', '95%']);
    }
  });
});

function hexToRgb(hex: string): string {
  const n = Number.parseInt(hex.slice(1), 16);
  return `rgb(${(n >> 16) & 255}, ${(n >> 8) & 255}, ${n & 255})`;
}
