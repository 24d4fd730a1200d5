import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SimpleCheckbox } from '.';

afterEach(cleanup);

const input = () => screen.getByRole<HTMLInputElement>('checkbox');
const box = () => screen.getByTestId('simple-checkbox-box');

describe('SimpleCheckbox', () => {
  it.each([
    [false, true],
    [true, false],
  ])('checked %s: a click on the drawn box asks for %s', (checked, next) => {
    const onCheckedChange = vi.fn();
    render(
      <SimpleCheckbox checked={checked} onCheckedChange={onCheckedChange} aria-label="Mail" />,
    );
    fireEvent.click(box());
    expect(onCheckedChange).toHaveBeenCalledExactlyOnceWith(next);
  });

  it('keeps the native checkbox in the page, named and in the given state', () => {
    render(<SimpleCheckbox checked onCheckedChange={vi.fn()} aria-label="Mail" />);
    expect(screen.getByRole('checkbox', { name: 'Mail' })).toBe(input());
    expect(input().checked).toBe(true);
    expect(box().querySelector('svg')).not.toBeNull();
  });

  it('does not let its change or the box click reach the elements around it', () => {
    const onChange = vi.fn();
    const onClick = vi.fn();
    const onCheckedChange = vi.fn();
    render(
      <div onChange={onChange} onClick={onClick}>
        <SimpleCheckbox checked={false} onCheckedChange={onCheckedChange} />
      </div>,
    );
    fireEvent.click(box());
    expect(onCheckedChange).toHaveBeenCalledTimes(1);
    expect(onChange).not.toHaveBeenCalled();
    // Only the native input's own click reaches the row, once.
    expect(onClick).toHaveBeenCalledTimes(1);
  });

  it('does nothing while disabled', () => {
    const onCheckedChange = vi.fn();
    render(<SimpleCheckbox checked={false} disabled onCheckedChange={onCheckedChange} />);
    fireEvent.click(box());
    fireEvent.click(input());
    expect(onCheckedChange).not.toHaveBeenCalled();
    expect(input().disabled).toBe(true);
    expect(box().className).toContain('cursor-not-allowed');
  });

  it('shows the mixed state on the native input and the bar only while unchecked', () => {
    const { rerender } = render(
      <SimpleCheckbox checked={false} indeterminate onCheckedChange={vi.fn()} />,
    );
    expect(input().indeterminate).toBe(true);
    expect(box().querySelector('span')).not.toBeNull();
    rerender(<SimpleCheckbox checked indeterminate onCheckedChange={vi.fn()} />);
    expect(input().indeterminate).toBe(false);
    expect(box().querySelector('span')).toBeNull();
    rerender(<SimpleCheckbox checked={false} onCheckedChange={vi.fn()} />);
    expect(input().indeterminate).toBe(false);
    expect(box().children).toHaveLength(0);
  });
});
