import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Accordion } from '.';
import type { AccordionProps } from '.';

afterEach(cleanup);

function Fixture(props: AccordionProps) {
  return (
    <Accordion {...props}>
      {['a', 'b'].map((v) => (
        <Accordion.Item key={v} value={v}>
          <Accordion.Trigger>Item {v}</Accordion.Trigger>
          <Accordion.Content>Body {v}</Accordion.Content>
        </Accordion.Item>
      ))}
      <Accordion.Item value="c" disabled>
        <Accordion.Trigger>Item c</Accordion.Trigger>
        <Accordion.Content>Body c</Accordion.Content>
      </Accordion.Item>
    </Accordion>
  );
}

const trigger = (v: string) => screen.getByRole('button', { name: `Item ${v}` });
const open = () =>
  ['a', 'b', 'c'].filter((v) => trigger(v).getAttribute('aria-expanded') === 'true');

describe('Accordion', () => {
  it('opens one item at a time by default and closes the open one on a second press', () => {
    render(<Fixture />);
    expect(open()).toEqual([]);
    fireEvent.click(trigger('a'));
    expect(open()).toEqual(['a']);
    expect(screen.getByText('Body a')).toBeTruthy();
    fireEvent.click(trigger('b'));
    expect(open()).toEqual(['b']);
    fireEvent.click(trigger('b'));
    expect(open()).toEqual([]);
  });

  it('keeps an item open when collapsible is turned off', () => {
    render(<Fixture collapsible={false} defaultValue="a" />);
    fireEvent.click(trigger('a'));
    expect(open()).toEqual(['a']);
  });

  it('opens several items with type multiple', () => {
    render(<Fixture type="multiple" />);
    fireEvent.click(trigger('a'));
    fireEvent.click(trigger('b'));
    expect(open()).toEqual(['a', 'b']);
  });

  it('when controlled shows only the given item and reports the wish', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Fixture value="a" onValueChange={onChange} />);
    fireEvent.click(trigger('b'));
    expect(onChange).toHaveBeenCalledExactlyOnceWith('b');
    expect(open()).toEqual(['a']);
    rerender(<Fixture value="" onValueChange={onChange} />);
    expect(open()).toEqual([]);
  });

  it('does not open a disabled item', () => {
    const onChange = vi.fn();
    render(<Fixture onValueChange={onChange} />);
    fireEvent.click(trigger('c'));
    expect(onChange).not.toHaveBeenCalled();
    expect(open()).toEqual([]);
  });

  it('has no button nested inside the trigger', () => {
    render(<Fixture />);
    expect(trigger('a').querySelector('button')).toBeNull();
  });
});
