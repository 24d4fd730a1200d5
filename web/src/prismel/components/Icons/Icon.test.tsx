import { act, render } from '@testing-library/react';
import { Profiler } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { Icon } from './Icon';
import type { IconColor, IconSize } from './Icon';
import { hvBiCalendarMono, hvClose, hvSend, hvSpinner } from './index';
import type { IconProps } from './types';

function svgOf(container: HTMLElement): SVGSVGElement {
  const svg = container.querySelector('svg');
  if (!svg) throw new Error('no svg drawn');
  return svg;
}

describe('Icon', () => {
  it.each<[IconSize | undefined, number]>([
    [undefined, 16],
    ['medium', 16],
    ['2xsmall', 10],
    ['xsmall', 12],
    ['small', 14],
    ['large', 18],
    ['xlarge', 21],
    ['1xlarge', 28],
    ['2xlarge', 30],
    ['3xlarge', 32],
  ])('size %s draws a %i px square that does not shrink below it', (size, px) => {
    const svg = svgOf(render(<Icon icon={hvClose} size={size} />).container);
    expect(svg.getAttribute('width')).toBe(String(px));
    expect(svg.getAttribute('height')).toBe(String(px));
    for (const cls of [`size-[${px}px]`, `min-w-[${px}px]`, `min-h-[${px}px]`]) {
      expect(svg.classList).toContain(cls);
    }
  });

  it.each<[IconColor | undefined, string | null]>([
    [undefined, null],
    ['current', null],
    ['primaryText', 'text-primaryText'],
    ['secondaryText', 'text-secondaryText'],
    ['tertiaryText', 'text-tertiaryText'],
    ['grey', 'text-grey'],
    ['charcoal', 'text-charcoal'],
    ['blue', 'text-blue'],
    ['accent', 'text-accent'],
    ['white', 'text-white'],
    ['green', 'text-green'],
    ['red', 'text-red'],
    ['yellow', 'text-yellow'],
    ['purple', 'text-purple'],
  ])('colour %s sets the text colour class %s', (color, expected) => {
    const svg = svgOf(render(<Icon icon={hvClose} color={color} />).container);
    const textClasses = [...svg.classList].filter((c) => c.startsWith('text-'));
    expect(textClasses).toEqual(expected ? [expected] : []);
    // The drawing itself paints with the text colour, so the class decides its colour.
    expect(svg.getAttribute('stroke')).toBe('currentColor');
  });

  it('lets the caller’s classes win on the same property', () => {
    const svg = svgOf(
      render(<Icon icon={hvClose} size="small" color="red" className="size-8 text-blue" />)
        .container,
    );
    expect(svg.classList).toContain('size-8');
    expect(svg.classList).not.toContain('size-[14px]');
    expect(svg.classList).toContain('text-blue');
    expect(svg.classList).not.toContain('text-red');
  });

  it.each([
    [{ animate: 'spin' as const }, 'animate-spin', true],
    [{ animate: 'none' as const }, 'animate-spin', false],
    [{ preventShrink: true }, 'shrink-0', true],
    [{}, 'shrink-0', false],
  ])('%j → %s %s', (props, cls, present) => {
    const svg = svgOf(render(<Icon icon={hvSpinner} {...props} />).container);
    expect(svg.classList.contains(cls)).toBe(present);
  });

  it('passes the family options only when given, and other attributes always', () => {
    const seen: IconProps[] = [];
    const Probe = (props: IconProps) => {
      seen.push(props);
      return <svg viewBox="0 0 24 24" />;
    };
    render(<Icon icon={Probe} aria-label="Close" data-x="1" />);
    render(<Icon icon={Probe} alternateColor specificColor="#fff" filled={false} />);
    expect('alternateColor' in (seen[0] ?? {})).toBe(false);
    expect('filled' in (seen[0] ?? {})).toBe(false);
    expect(seen[0]).toMatchObject({ 'aria-label': 'Close', 'data-x': '1' });
    expect(seen[1]).toMatchObject({ alternateColor: true, specificColor: '#fff', filled: false });
  });

  it('draws again only when its properties change', () => {
    const draw = vi.fn(() => <svg viewBox="0 0 24 24" />);
    const { rerender } = render(<Icon icon={draw} size="small" />);
    rerender(<Icon icon={draw} size="small" />);
    expect(draw).toHaveBeenCalledTimes(1);
    rerender(<Icon icon={draw} size="large" />);
    expect(draw).toHaveBeenCalledTimes(2);
  });

  it.each([
    [undefined, 'currentColor'],
    [true, 'currentColor'],
    [false, 'none'],
  ])('hvSend with filled %s fills its plane with %s', (filled, fill) => {
    const svg = svgOf(render(<Icon icon={hvSend} filled={filled} />).container);
    expect(svg.querySelector('path')?.getAttribute('fill')).toBe(fill);
  });

  it.each<[IconSize, boolean]>([
    ['small', false],
    ['2xsmall', false],
    ['medium', true],
    ['3xlarge', true],
  ])('the calendar at %s shows the day number: %s', (size, shown) => {
    const svg = svgOf(render(<Icon icon={hvBiCalendarMono} size={size} />).container);
    const text = svg.querySelector('text');
    if (shown) expect(text?.textContent).toBe(String(new Date().getDate()));
    else expect(text).toBeNull();
  });

  it('the calendar follows the width it is laid out at, not the one it was given', () => {
    // A caller's class can draw a "medium" icon at 12 px; the page's layout decides.
    const spy = vi
      .spyOn(SVGElement.prototype, 'getBoundingClientRect')
      .mockReturnValue({ width: 12, height: 12 } as DOMRect);
    try {
      const { container } = render(
        <Icon icon={hvBiCalendarMono} size="medium" className="size-3" />,
      );
      expect(svgOf(container).querySelector('text')).toBeNull();
    } finally {
      spy.mockRestore();
    }
  });

  it('the calendar takes that width from a resize observer, without reading the layout itself', () => {
    const observed: [Element, ResizeObserverCallback][] = [];
    vi.stubGlobal(
      'ResizeObserver',
      class {
        constructor(private callback: ResizeObserverCallback) {}
        observe(target: Element) {
          observed.push([target, this.callback]);
        }
        unobserve() {}
        disconnect() {}
      },
    );
    const read = vi.spyOn(SVGElement.prototype, 'getBoundingClientRect');
    try {
      const { container } = render(
        <>
          <Icon icon={hvBiCalendarMono} size="medium" className="size-3" />
          <Icon icon={hvBiCalendarMono} size="medium" />
        </>,
      );
      const [small, large] = [...container.querySelectorAll('svg')];
      // Until the first report each draws at its declared width.
      expect(small?.querySelector('text')).not.toBeNull();
      expect(observed.map(([target]) => target)).toEqual([small, large]);
      const report = (target: Element, width: number) =>
        ({ target, contentRect: { width }, borderBoxSize: [{ inlineSize: width }] }) as never;
      act(() => {
        const [[, callback]] = observed as [[Element, ResizeObserverCallback]];
        callback([report(small!, 12), report(large!, 16)], {} as ResizeObserver);
      });
      expect(small?.querySelector('text')).toBeNull();
      expect(large?.querySelector('text')?.textContent).toBe(String(new Date().getDate()));
      expect(read).not.toHaveBeenCalled();
      // Laid out at the width it was given, an icon is not drawn again.
      const commits = vi.fn();
      const { container: one } = render(
        <Profiler id="one" onRender={commits}>
          <Icon icon={hvBiCalendarMono} size="medium" />
        </Profiler>,
      );
      const drawn = commits.mock.calls.length;
      const svg = svgOf(one);
      act(() => {
        const [, callback] = observed.find(([target]) => target === svg)!;
        // "medium" is 16 px wide.
        callback([report(svg, 16)], {} as ResizeObserver);
      });
      expect(commits.mock.calls.length).toBe(drawn);
    } finally {
      read.mockRestore();
      vi.unstubAllGlobals();
    }
  });
});
