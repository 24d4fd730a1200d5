import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ContextMenu } from '.';
import { LazyMenus } from '../DropdownMenu';

afterEach(cleanup);

function Menu({
  lazy,
  disabled = false,
  onSelect,
}: {
  lazy: boolean;
  disabled?: boolean;
  onSelect?: () => void;
}) {
  const menu = (
    <ContextMenu>
      <ContextMenu.Trigger disabled={disabled}>
        <div tabIndex={0} data-testid="area">
          Card
        </div>
      </ContextMenu.Trigger>
      <ContextMenu.Content>
        <ContextMenu.Item onSelect={onSelect}>First</ContextMenu.Item>
      </ContextMenu.Content>
    </ContextMenu>
  );
  return lazy ? <LazyMenus>{menu}</LazyMenus> : menu;
}

const area = () => screen.getByTestId('area');

describe('ContextMenu', () => {
  it.each([true, false])(
    'opens on the first right click, chooses, and hands the focus back (lazy: %s)',
    async (lazy) => {
      const onSelect = vi.fn();
      render(<Menu lazy={lazy} onSelect={onSelect} />);
      area().focus();
      expect(area().getAttribute('data-state')).toBe('closed');
      // The host's own context menu is kept away.
      expect(fireEvent.contextMenu(area(), { clientX: 40, clientY: 30 })).toBe(false);
      await screen.findByRole('menuitem', { name: 'First' });
      expect(area().getAttribute('data-state')).toBe('open');
      fireEvent.keyDown(screen.getByRole('menu'), { key: 'Escape' });
      await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
      expect(document.activeElement).toBe(area());
      fireEvent.contextMenu(area(), { clientX: 40, clientY: 30 });
      fireEvent.click(await screen.findByRole('menuitem', { name: 'First' }));
      expect(onSelect).toHaveBeenCalledTimes(1);
    },
  );

  it.each([true, false])('stays closed while disabled (lazy: %s)', async (lazy) => {
    render(<Menu lazy={lazy} disabled />);
    expect(fireEvent.contextMenu(area())).toBe(true);
    await Promise.resolve();
    expect(screen.queryByRole('menu')).toBeNull();
  });
});
