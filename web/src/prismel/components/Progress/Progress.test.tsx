import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Progress, progressRatio, ringGeometry } from '.';

afterEach(cleanup);

describe('progressRatio', () => {
  it.each([
    [50, 100, 0.5],
    [150, 100, 1],
    [-10, 100, 0],
    [3, 4, 0.75],
    [5, 0, 0],
    [5, -1, 0],
    [Number.NaN, 100, 0],
  ])('%s of %s → %s', (value, max, expected) => {
    expect(progressRatio(value, max)).toBe(expected);
  });
});

describe('Progress.Ring', () => {
  it.each([
    [-10, 39, '0%', 'text-xs'],
    [-10, 40, '0%', 'text-sm'],
    [50, 39, '50%', 'text-xs'],
    [50, 40, '50%', 'text-sm'],
    [150, 39, '100%', 'text-xs'],
    [150, 40, '100%', 'text-sm'],
  ])('value %s at size %s reads %s in %s', (value, size, label, textClass) => {
    const { container } = render(<Progress.Ring value={value} size={size} strokeWidth={4} />);
    const text = screen.getByText(label);
    expect(text.className.split(' ')).toContain(textClass);
    const circle = container.querySelector('circle');
    const { circumference } = ringGeometry(0, 100, size, 4);
    const expectedOffset = circumference * (1 - Number.parseInt(label, 10) / 100);
    expect(Number(circle?.getAttribute('r'))).toBe((size - 4) / 2);
    expect(Number(circle?.getAttribute('stroke-dasharray'))).toBeCloseTo(circumference);
    expect(Number(circle?.getAttribute('stroke-dashoffset'))).toBeCloseTo(expectedOffset);
  });

  it('draws a full circle for 150 of 100', () => {
    const { container } = render(<Progress.Ring value={150} max={100} />);
    expect(Number(container.querySelector('circle')?.getAttribute('stroke-dashoffset'))).toBe(0);
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('100');
  });

  it('rounds the percentage and hides it without percent', () => {
    const { rerender } = render(<Progress.Ring value={1} max={3} />);
    expect(screen.getByText('33%')).toBeTruthy();
    rerender(<Progress.Ring value={1} max={3} percent={false} />);
    expect(screen.queryByText('33%')).toBeNull();
  });

  it('draws only the arc, in the current text colour, starting at the top', () => {
    const { container } = render(<Progress.Ring value={10} />);
    expect(container.querySelectorAll('circle')).toHaveLength(1);
    expect(container.querySelector('circle')?.getAttribute('stroke')).toBe('currentColor');
    expect(container.querySelector('circle')?.getAttribute('stroke-linecap')).toBe('round');
    expect(container.querySelector('svg')?.getAttribute('class')).toContain('-rotate-90');
  });
});

describe('Progress.Bar', () => {
  it.each([
    [undefined, undefined, '50%'],
    [25, 50, '50%'],
    [150, 100, '100%'],
    [-5, 100, '0%'],
    [10, 0, '0%'],
  ])('value %s of %s fills %s of the track', (value, max, width) => {
    render(<Progress.Bar value={value} max={max} />);
    const bar = screen.getByRole('progressbar');
    expect((bar.firstElementChild as HTMLElement).style.width).toBe(width);
  });

  it('reports a value the headless control accepts', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<Progress.Bar value={150} max={100} />);
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('100');
    expect(error).not.toHaveBeenCalled();
    error.mockRestore();
  });
});

describe('Progress', () => {
  it('passes a click handler to its container', () => {
    const onClick = vi.fn();
    render(
      <Progress onClick={onClick} data-probe>
        <Progress.Balls />
      </Progress>,
    );
    fireEvent.click(screen.getByRole('status'));
    expect(onClick).toHaveBeenCalledOnce();
  });

  it('Balls draws four balls in the brand colours with staggered jumps', () => {
    render(<Progress.Balls />);
    const balls = [...screen.getByRole('status').children].map((b) => b.className);
    expect(balls).toHaveLength(4);
    [
      ['bg-yellow', 'animate-jump'],
      ['bg-red', 'animate-jumpOffset15'],
      ['bg-green', 'animate-jumpOffset25'],
      ['bg-blue', 'animate-jumpOffset35'],
    ].forEach(([colour, jump], i) => {
      expect(balls[i]).toContain(colour);
      expect(balls[i]).toContain(jump);
    });
  });
});
