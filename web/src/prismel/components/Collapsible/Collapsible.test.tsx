import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Collapsible } from '.';
import type { CollapsibleTriggerProps } from '.';

afterEach(cleanup);

function Fixture({
  root,
  trigger,
}: {
  root?: Parameters<typeof Collapsible>[0];
  trigger?: Omit<CollapsibleTriggerProps, 'children'>;
}) {
  return (
    <Collapsible {...root}>
      <Collapsible.Trigger {...trigger}>
        <span>Icon</span>
        <span>Name</span>
      </Collapsible.Trigger>
      <Collapsible.Content classNameChildren="gap-2">Body</Collapsible.Content>
    </Collapsible>
  );
}

const button = () => screen.getByRole('button');
const scrim = () => button().querySelector('[data-part="scrim"]');

describe('Collapsible', () => {
  it('opens and closes by itself when uncontrolled', () => {
    const onChange = vi.fn();
    render(<Fixture root={{ onOpenChange: onChange }} />);
    expect(screen.queryByText('Body')).toBeNull();
    fireEvent.click(button());
    expect(screen.getByText('Body').className).toContain('gap-2');
    fireEvent.click(button());
    expect(screen.queryByText('Body')).toBeNull();
    expect(onChange.mock.calls).toEqual([[true], [false]]);
  });

  it('when controlled shows only what it is given', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Fixture root={{ open: false, onOpenChange: onChange }} />);
    fireEvent.click(button());
    expect(onChange).toHaveBeenCalledExactlyOnceWith(true);
    expect(screen.queryByText('Body')).toBeNull();
    rerender(<Fixture root={{ open: true, onOpenChange: onChange }} />);
    expect(screen.getByText('Body')).toBeTruthy();
  });

  it.each<[string, Omit<CollapsibleTriggerProps, 'children'>, boolean, boolean]>([
    ['plain row', {}, false, false],
    ['replace', { replace: true }, true, true],
    ['replace, not expandable', { replace: true, expandable: false }, true, false],
  ])('%s: hover surface %s, scrim %s', (_name, props, hoverSurface, hasScrim) => {
    render(<Fixture trigger={props} />);
    expect(button().className.includes('hover:bg-secondary-hover')).toBe(hoverSurface);
    expect(scrim() !== null).toBe(hasScrim);
    // The leading child stays visible under the scrim; the scrim covers it alone.
    expect(button().textContent).toBe('IconName');
    if (hasScrim) expect(scrim()?.parentElement?.textContent).toBe('Icon');
  });

  it('lays the caller’s own element as the trigger with asChild', () => {
    render(
      <Collapsible>
        <Collapsible.Trigger asChild className="mx-1">
          <a href="#x">Row</a>
        </Collapsible.Trigger>
      </Collapsible>,
    );
    const link = screen.getByText('Row');
    expect(link.tagName).toBe('A');
    expect(link.getAttribute('aria-expanded')).toBe('false');
    expect(link.className).toContain('mx-1');
    fireEvent.click(link);
    expect(link.getAttribute('aria-expanded')).toBe('true');
  });

  it('does not open while disabled', () => {
    render(<Fixture root={{ disabled: true }} />);
    fireEvent.click(button());
    expect(screen.queryByText('Body')).toBeNull();
  });
});
