import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ResponsiveInput } from '.';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const field = () => screen.getByRole<HTMLTextAreaElement>('textbox');
const type = (value: string) => fireEvent.change(field(), { target: { value } });
const wait = (ms: number) => {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
};

describe('ResponsiveInput', () => {
  it('sends one update 500 ms after the last key of a long burst of typing', () => {
    const updateText = vi.fn();
    render(<ResponsiveInput text="Plan" updateText={updateText} />);
    let value = 'Plan';
    for (let i = 0; i < 20; i += 1) {
      value += 'x';
      type(value);
      wait(100);
    }
    expect(updateText).not.toHaveBeenCalled();
    wait(399);
    expect(updateText).not.toHaveBeenCalled();
    wait(1);
    expect(updateText).toHaveBeenCalledExactlyOnceWith(value);
  });

  it('honours another pause length', () => {
    const updateText = vi.fn();
    render(<ResponsiveInput text="" updateText={updateText} debounceMs={50} />);
    type('a');
    wait(50);
    expect(updateText).toHaveBeenCalledExactlyOnceWith('a');
  });

  it('sends at once on leaving the field, cancels the pending update, then calls onBlur', () => {
    const calls: string[] = [];
    const updateText = vi.fn((text: string) => calls.push(`update ${text}`));
    const onBlur = vi.fn(() => calls.push('blur'));
    render(<ResponsiveInput text="Plan" updateText={updateText} onBlur={onBlur} />);
    type('Plan B');
    fireEvent.blur(field());
    expect(calls).toEqual(['update Plan B', 'blur']);
    wait(1000);
    expect(updateText).toHaveBeenCalledTimes(1);
  });

  it('sends nothing on leaving when the text is unchanged', () => {
    const updateText = vi.fn();
    const onBlur = vi.fn();
    render(<ResponsiveInput text="Plan" updateText={updateText} onBlur={onBlur} />);
    type('Plan B');
    type('Plan');
    fireEvent.blur(field());
    wait(1000);
    expect(updateText).not.toHaveBeenCalled();
    expect(onBlur).toHaveBeenCalledTimes(1);
  });

  it('takes a new text from outside', () => {
    const { rerender } = render(<ResponsiveInput text="Plan" updateText={vi.fn()} />);
    type('Plan draft');
    rerender(<ResponsiveInput text="Renamed elsewhere" updateText={vi.fn()} />);
    expect(field().value).toBe('Renamed elsewhere');
  });

  it('cancels the pending update when it goes away', () => {
    const updateText = vi.fn();
    const { unmount } = render(<ResponsiveInput text="Plan" updateText={updateText} />);
    type('Plan B');
    unmount();
    wait(1000);
    expect(updateText).not.toHaveBeenCalled();
  });

  it('gives each field its own element id', () => {
    render(
      <>
        <ResponsiveInput text="One" updateText={vi.fn()} />
        <ResponsiveInput text="Two" updateText={vi.fn()} />
      </>,
    );
    const ids = screen.getAllByRole('textbox').map((element) => element.id);
    expect(ids[0]).toMatch(/^text-area-/);
    expect(new Set(ids).size).toBe(2);
    for (const id of ids) expect(document.querySelectorAll(`#${id}`)).toHaveLength(1);
  });

  it('takes focus 100 ms after it is shown empty, not when it has a text', () => {
    render(<ResponsiveInput text="" updateText={vi.fn()} placeholder="Title" />);
    wait(99);
    expect(document.activeElement).not.toBe(field());
    wait(1);
    expect(document.activeElement).toBe(field());
    cleanup();
    render(<ResponsiveInput text="Plan" updateText={vi.fn()} />);
    wait(200);
    expect(document.activeElement).not.toBe(field());
  });

  it('grows to its content and keeps spell checking off', () => {
    render(<ResponsiveInput text="Plan" updateText={vi.fn()} />);
    Object.defineProperty(field(), 'scrollHeight', { configurable: true, value: 64 });
    type('Plan\nwith a second line');
    expect(field().style.height).toBe('64px');
    expect(field().getAttribute('spellcheck')).toBe('false');
    expect(field().rows).toBe(1);
  });
});
