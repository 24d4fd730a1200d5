import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Tabs } from '.';
import type { TabsProps } from '.';

afterEach(cleanup);

function Fixture(props: TabsProps) {
  return (
    <Tabs {...props}>
      <Tabs.List aria-label="Sections">
        <Tabs.Trigger value="one">One</Tabs.Trigger>
        <Tabs.Trigger value="two">Two</Tabs.Trigger>
        <Tabs.Trigger value="three" disabled>
          Three
        </Tabs.Trigger>
      </Tabs.List>
      <Tabs.Content value="one">First</Tabs.Content>
      <Tabs.Content value="two">Second</Tabs.Content>
      <Tabs.Content value="three">Third</Tabs.Content>
    </Tabs>
  );
}

// The headless tabs switch on a primary-button press, before the click.
const press = (name: string) =>
  fireEvent.mouseDown(screen.getByRole('tab', { name }), { button: 0 });
const selected = () =>
  screen.getAllByRole('tab').find((t) => t.getAttribute('aria-selected') === 'true')?.textContent;
const shown = () => screen.getByRole('tabpanel').textContent;

describe('Tabs', () => {
  it('switches by itself when uncontrolled', () => {
    const onChange = vi.fn();
    render(<Fixture defaultValue="one" onValueChange={onChange} />);
    expect(shown()).toBe('First');
    press('Two');
    expect(selected()).toBe('Two');
    expect(shown()).toBe('Second');
    expect(onChange).toHaveBeenCalledExactlyOnceWith('two');
  });

  it('when controlled shows only the given tab and reports the wish', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Fixture value="one" onValueChange={onChange} />);
    press('Two');
    // Press and the focus it brings may both ask; each asks for the same tab.
    expect(onChange).toHaveBeenCalled();
    expect(new Set(onChange.mock.calls.map(([v]) => v as string))).toEqual(new Set(['two']));
    expect(shown()).toBe('First');
    rerender(<Fixture value="two" onValueChange={onChange} />);
    expect(shown()).toBe('Second');
  });

  it('does not switch to a disabled tab', () => {
    const onChange = vi.fn();
    render(<Fixture defaultValue="one" onValueChange={onChange} />);
    press('Three');
    expect(onChange).not.toHaveBeenCalled();
    expect(shown()).toBe('First');
  });

  it('marks the active trigger for the blue text and underline', () => {
    render(<Fixture defaultValue="two" />);
    const two = screen.getByRole('tab', { name: 'Two' });
    expect(two.getAttribute('data-state')).toBe('active');
    expect(two.className).toContain('data-[state=active]:text-blue');
    expect(two.className).toContain('data-[state=active]:border-blue');
    expect(screen.getByRole('tab', { name: 'One' }).getAttribute('data-state')).toBe('inactive');
  });
});
