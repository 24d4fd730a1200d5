import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Input } from '.';

afterEach(cleanup);

const field = () => screen.getByRole<HTMLInputElement>('textbox');
const clearButton = () => screen.queryByRole('button', { name: 'Clear' });

describe('Input', () => {
  it('is a text field without browser autocompletion', () => {
    render(<Input />);
    expect(field().type).toBe('text');
    expect(field().getAttribute('autocomplete')).toBe('off');
  });

  it.each([
    ['empty value', ''],
    ['no value', undefined],
  ])('shows no clear button with %s', (_name, value) => {
    render(<Input value={value} onChange={() => {}} clear={() => {}} />);
    expect(clearButton()).toBeNull();
  });

  it('shows no clear button without clear', () => {
    render(<Input value="abc" onChange={() => {}} />);
    expect(clearButton()).toBeNull();
  });

  it('clears through its clear button', () => {
    const clear = vi.fn();
    render(<Input value="abc" onChange={() => {}} clear={clear} />);
    fireEvent.click(clearButton()!);
    expect(clear).toHaveBeenCalledOnce();
  });

  it.each([
    ['isLoading', { isLoading: true }],
    ['disabled', { disabled: true }],
  ])('%s disables the field and its clear button', (_name, props) => {
    const clear = vi.fn();
    render(<Input value="abc" onChange={() => {}} clear={clear} {...props} />);
    expect(field().disabled).toBe(true);
    fireEvent.click(clearButton()!);
    expect(clear).not.toHaveBeenCalled();
  });

  it('passes value, focus and change handlers to the field', () => {
    const onFocus = vi.fn();
    const onChange = vi.fn();
    render(<Input value="a" onFocus={onFocus} onChange={onChange} placeholder="Name" />);
    fireEvent.focus(field());
    fireEvent.change(field(), { target: { value: 'ab' } });
    expect(onFocus).toHaveBeenCalledOnce();
    expect(onChange).toHaveBeenCalledOnce();
    expect(field().placeholder).toBe('Name');
  });
});
