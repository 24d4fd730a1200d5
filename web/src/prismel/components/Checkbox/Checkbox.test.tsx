import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Checkbox } from '.';

afterEach(cleanup);

const box = () => screen.getByRole('checkbox');
const marks = () =>
  [...box().querySelectorAll('[data-mark]')].map((m) => m.getAttribute('data-mark'));

describe('Checkbox', () => {
  it('keeps its own state when uncontrolled and reports each toggle', () => {
    const onChange = vi.fn();
    render(<Checkbox aria-label="a" onCheckedChange={onChange} />);
    expect(box().getAttribute('aria-checked')).toBe('false');
    fireEvent.click(box());
    expect(box().getAttribute('aria-checked')).toBe('true');
    expect(marks()).toEqual(['check']);
    fireEvent.click(box());
    expect(box().getAttribute('aria-checked')).toBe('false');
    expect(onChange.mock.calls).toEqual([[true], [false]]);
  });

  it('starts at defaultChecked', () => {
    render(<Checkbox aria-label="a" defaultChecked />);
    expect(box().getAttribute('aria-checked')).toBe('true');
  });

  it('when controlled shows only what it is given and reports the wish', () => {
    const onChange = vi.fn();
    const { rerender } = render(
      <Checkbox aria-label="a" checked={false} onCheckedChange={onChange} />,
    );
    fireEvent.click(box());
    expect(onChange).toHaveBeenCalledWith(true);
    expect(box().getAttribute('aria-checked')).toBe('false');
    rerender(<Checkbox aria-label="a" checked onCheckedChange={onChange} />);
    expect(box().getAttribute('aria-checked')).toBe('true');
  });

  it('follows a parent that keeps the state', () => {
    function Parent() {
      const [on, setOn] = useState(false);
      return <Checkbox aria-label="a" checked={on} onCheckedChange={setOn} />;
    }
    render(<Parent />);
    fireEvent.click(box());
    expect(box().getAttribute('aria-checked')).toBe('true');
    fireEvent.click(box());
    expect(box().getAttribute('aria-checked')).toBe('false');
  });

  it.each([
    [true, false],
    [false, true],
  ])('indeterminate with checked=%s shows the dash and a click reports %s', (checked, reported) => {
    const onChange = vi.fn();
    render(<Checkbox aria-label="a" indeterminate checked={checked} onCheckedChange={onChange} />);
    expect(box().getAttribute('aria-checked')).toBe('mixed');
    expect(marks()).toEqual(['dash']);
    fireEvent.click(box());
    expect(onChange).toHaveBeenCalledExactlyOnceWith(reported);
    expect(marks()).toEqual(['dash']);
  });

  it('uncontrolled indeterminate still flips its own value underneath the dash', () => {
    const onChange = vi.fn();
    const { rerender } = render(
      <Checkbox aria-label="a" indeterminate defaultChecked onCheckedChange={onChange} />,
    );
    fireEvent.click(box());
    expect(onChange).toHaveBeenLastCalledWith(false);
    rerender(
      <Checkbox aria-label="a" indeterminate={false} defaultChecked onCheckedChange={onChange} />,
    );
    expect(box().getAttribute('aria-checked')).toBe('false');
  });

  it('ignores clicks while disabled and shows the disabled look', () => {
    const onChange = vi.fn();
    render(<Checkbox aria-label="a" disabled onCheckedChange={onChange} />);
    fireEvent.click(box());
    expect(onChange).not.toHaveBeenCalled();
    expect(box().getAttribute('aria-checked')).toBe('false');
    expect((box() as HTMLButtonElement).disabled).toBe(true);
    const classes = box().className.split(' ');
    expect(classes).toContain('disabled:opacity-60');
    expect(classes).toContain('disabled:cursor-not-allowed');
    // Hover and press effects only apply to an enabled box.
    expect(
      classes
        .filter((c) => c.includes('hover:') || c.includes('active:'))
        .every((c) => c.includes('enabled:')),
    ).toBe(true);
  });
});
