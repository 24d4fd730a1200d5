import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Switch } from '.';

afterEach(cleanup);

const control = () => screen.getByRole('switch');
const thumbState = () => control().querySelector('span')?.getAttribute('data-state');

describe('Switch', () => {
  it('keeps its own state when uncontrolled and moves the thumb', () => {
    const onChange = vi.fn();
    render(<Switch aria-label="s" onCheckedChange={onChange} />);
    expect(control().getAttribute('aria-checked')).toBe('false');
    expect(thumbState()).toBe('unchecked');
    fireEvent.click(control());
    expect(control().getAttribute('aria-checked')).toBe('true');
    expect(thumbState()).toBe('checked');
    expect(onChange).toHaveBeenCalledExactlyOnceWith(true);
  });

  it('starts at defaultChecked', () => {
    render(<Switch aria-label="s" defaultChecked />);
    expect(control().getAttribute('aria-checked')).toBe('true');
  });

  it('when controlled shows only what it is given', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Switch aria-label="s" checked onCheckedChange={onChange} />);
    fireEvent.click(control());
    expect(onChange).toHaveBeenCalledExactlyOnceWith(false);
    expect(control().getAttribute('aria-checked')).toBe('true');
    rerender(<Switch aria-label="s" checked={false} onCheckedChange={onChange} />);
    expect(control().getAttribute('aria-checked')).toBe('false');
  });

  it('ignores clicks while disabled', () => {
    const onChange = vi.fn();
    render(<Switch aria-label="s" disabled onCheckedChange={onChange} />);
    fireEvent.click(control());
    expect(onChange).not.toHaveBeenCalled();
    expect(control().getAttribute('aria-checked')).toBe('false');
    expect(control().className).toContain('disabled:opacity-60');
  });
});
