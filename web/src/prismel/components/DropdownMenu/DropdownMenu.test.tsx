import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DropdownMenu, LazyMenus } from '.';

afterEach(cleanup);

function Menu({
  lazy,
  controlled = false,
  disabled = false,
  onOpenChange,
  onSelect,
}: {
  lazy: boolean;
  controlled?: boolean;
  disabled?: boolean;
  onOpenChange?: (open: boolean) => void;
  onSelect?: () => void;
}) {
  const [open, setOpen] = useState(false);
  const state = controlled
    ? {
        open,
        onOpenChange: (next: boolean) => {
          setOpen(next);
          onOpenChange?.(next);
        },
      }
    : { onOpenChange };
  const menu = (
    <DropdownMenu {...state}>
      <DropdownMenu.Trigger disabled={disabled}>
        <button type="button">Pick</button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content>
        <DropdownMenu.Item onSelect={onSelect}>First</DropdownMenu.Item>
      </DropdownMenu.Content>
    </DropdownMenu>
  );
  return lazy ? <LazyMenus>{menu}</LazyMenus> : menu;
}

// An open modal menu hides the rest of the page from the accessibility tree.
const trigger = () => screen.getByRole('button', { name: 'Pick', hidden: true });

type Opening = [string, (button: HTMLElement) => void];
const press: Opening = [
  'a press',
  (button) => fireEvent.pointerDown(button, { button: 0, ctrlKey: false }),
];
const OPENINGS: Opening[] = [
  press,
  ['Enter', (button) => fireEvent.keyDown(button, { key: 'Enter' })],
  ['Space', (button) => fireEvent.keyDown(button, { key: ' ' })],
  ['ArrowDown', (button) => fireEvent.keyDown(button, { key: 'ArrowDown' })],
];

describe('DropdownMenu among lazy menus', () => {
  it('draws its trigger closed, as the real one, with no root behind it', () => {
    render(<Menu lazy />);
    const lazy = trigger();
    expect(lazy.getAttribute('aria-haspopup')).toBe('menu');
    expect(lazy.getAttribute('aria-expanded')).toBe('false');
    expect(lazy.getAttribute('data-state')).toBe('closed');
    // The real trigger names the content it controls by an id of the mounted root.
    expect(lazy.hasAttribute('id')).toBe(false);
    cleanup();
    render(<Menu lazy={false} />);
    expect(trigger().hasAttribute('id')).toBe(true);
  });

  it.each(OPENINGS.flatMap(([name, open]) => [true, false].map((c) => [name, c, open] as const)))(
    'opens on %s (controlled: %s) and reports the opening',
    async (_name, controlled, open) => {
      const onOpenChange = vi.fn();
      const onSelect = vi.fn();
      render(<Menu lazy controlled={controlled} onOpenChange={onOpenChange} onSelect={onSelect} />);
      act(() => open(trigger()));
      const item = await screen.findByRole('menuitem', { name: 'First' });
      expect(onOpenChange).toHaveBeenCalledWith(true);
      expect(trigger().getAttribute('aria-expanded')).toBe('true');
      fireEvent.click(item);
      expect(onSelect).toHaveBeenCalledTimes(1);
      await waitFor(() => expect(screen.queryByRole('menuitem')).toBeNull());
      // Once mounted it stays so, and opens again as any menu.
      fireEvent.pointerDown(trigger(), { button: 0, ctrlKey: false });
      expect(await screen.findByRole('menuitem', { name: 'First' })).toBeTruthy();
    },
  );

  it.each(OPENINGS)(
    'hands the focus back to its trigger on Escape after opening on %s',
    async (_name, open) => {
      render(<Menu lazy />);
      act(() => open(trigger()));
      const item = await screen.findByRole('menuitem', { name: 'First' });
      // The open menu holds the focus, as any menu does.
      await waitFor(() =>
        expect(item.closest('[role="menu"]')?.contains(document.activeElement)).toBe(true),
      );
      fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
      await waitFor(() => expect(screen.queryByRole('menuitem')).toBeNull());
      await waitFor(() => expect(document.activeElement).toBe(trigger()));
    },
  );

  it.each([
    ['a right press', { disabled: false }, { button: 2, ctrlKey: false }],
    ['a press with Ctrl', { disabled: false }, { button: 0, ctrlKey: true }],
    ['a press on a disabled trigger', { disabled: true }, { button: 0, ctrlKey: false }],
  ])('stays closed on %s', async (_name, { disabled }, init) => {
    const onOpenChange = vi.fn();
    render(<Menu lazy disabled={disabled} onOpenChange={onOpenChange} />);
    fireEvent.pointerDown(trigger(), init);
    fireEvent.keyDown(trigger(), { key: 'Tab' });
    await act(() => Promise.resolve());
    expect(screen.queryByRole('menuitem')).toBeNull();
    expect(onOpenChange).not.toHaveBeenCalled();
    expect(trigger().hasAttribute('id')).toBe(false);
  });

  it.each([true, false])('keeps a click on its trigger from its host (lazy: %s)', (lazy) => {
    const host = vi.fn();
    render(
      <div onClick={host}>
        <Menu lazy={lazy} />
      </div>,
    );
    fireEvent.click(trigger());
    expect(host).not.toHaveBeenCalled();
  });
});
