import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { StateIcon } from '.';

function draw(icon: number | undefined, size?: number) {
  const { container } = render(<StateIcon icon={icon} size={size} />);
  const svg = container.querySelector('svg')!;
  const parts = [...svg.children].map((el) => ({
    tag: el.tagName,
    fill: el.getAttribute('fill'),
    stroke: el.getAttribute('stroke'),
    ...(el.getAttribute('d') ? { d: el.getAttribute('d') } : {}),
    ...(el.getAttribute('points') ? { points: el.getAttribute('points') } : {}),
  }));
  return { svg, parts };
}

const GREY = '#9aafb4';
const GREEN = '#05d677';
const YELLOW = '#fcb504';

describe('StateIcon', () => {
  it('draws a square of the given size, 16 px by default', () => {
    expect(draw(132).svg.getAttribute('width')).toBe('16');
    const { svg } = draw(132, 20);
    expect([svg.getAttribute('width'), svg.getAttribute('height')]).toEqual(['20', '20']);
    expect(svg.getAttribute('viewBox')).toBe('0 0 20 20');
    const circle = svg.querySelector('circle')!;
    expect([circle.getAttribute('cx'), circle.getAttribute('r')]).toEqual(['10', '8.5']);
  });

  it.each<[string, number | undefined, object[]]>([
    [
      '133: a yellow disc with a white check',
      133,
      [
        { tag: 'circle', fill: YELLOW, stroke: YELLOW },
        { tag: 'polyline', fill: 'none', stroke: '#ffffff', points: '5.73,8 7.68,9.95 10.6,6.38' },
      ],
    ],
    [
      '142: a green ring with a green cross',
      142,
      [
        { tag: 'circle', fill: 'none', stroke: GREEN },
        {
          tag: 'path',
          fill: 'none',
          stroke: GREEN,
          d: 'M 5.73 5.73 L 10.28 10.28 M 10.28 5.73 L 5.73 10.28',
        },
      ],
    ],
    [
      '113: a yellow ring with its right half filled',
      113,
      [
        { tag: 'circle', fill: 'none', stroke: YELLOW },
        { tag: 'path', fill: YELLOW, stroke: null, d: 'M 8 1.5 A 6.5 6.5 0 0 1 8 14.5 Z' },
      ],
    ],
    ['122: a green disc', 122, [{ tag: 'circle', fill: GREEN, stroke: GREEN }]],
    ['150: an empty grey ring', 150, [{ tag: 'circle', fill: 'none', stroke: GREY }]],
    ['0: an empty grey ring', 0, [{ tag: 'circle', fill: 'none', stroke: GREY }]],
    ['missing: an empty grey ring', undefined, [{ tag: 'circle', fill: 'none', stroke: GREY }]],
  ])('%s', (_name, icon, parts) => {
    expect(draw(icon).parts).toEqual(parts);
  });
});
