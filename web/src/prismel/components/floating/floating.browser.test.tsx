import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import { userEvent } from 'vitest/browser';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../index.css';
import { PortalContainerContext } from '../../providers/PortalContainer';
import { Button } from '../Button';
import { ContextMenu } from '../ContextMenu';
import { Dialog } from '../Dialog';
import { DropdownMenu } from '../DropdownMenu';
import { Popover } from '../Popover';
import { Tooltip } from '../Tooltip';

document.documentElement.dataset.theme = 'light';

afterEach(cleanup);

function CardWithMenu({
  onCard,
  onSelect,
  onWheel,
}: {
  onCard: () => void;
  onSelect: () => void;
  onWheel?: () => void;
}) {
  return (
    // The card stands for a task card that opens the task when clicked.
    <div role="button" tabIndex={0} onClick={onCard} onWheel={onWheel} className="p-10 w-96">
      Task card
      <DropdownMenu>
        <DropdownMenu.Trigger>
          <Button aria-label="More">…</Button>
        </DropdownMenu.Trigger>
        <DropdownMenu.Content>
          <DropdownMenu.Item onSelect={onSelect}>Rename</DropdownMenu.Item>
          <DropdownMenu.Item disabled onSelect={onSelect}>
            Archive
          </DropdownMenu.Item>
          <DropdownMenu.Item>Duplicate</DropdownMenu.Item>
        </DropdownMenu.Content>
      </DropdownMenu>
    </div>
  );
}

describe('DropdownMenu', () => {
  it('opens from a trigger inside a clickable card, and chooses an item, without firing the card', async () => {
    const onCard = vi.fn();
    const onSelect = vi.fn();
    render(<CardWithMenu onCard={onCard} onSelect={onSelect} />);
    await userEvent.click(screen.getByRole('button', { name: 'More' }));
    const item = await screen.findByRole('menuitem', { name: 'Rename' });
    await userEvent.click(item);
    await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
    expect(onSelect).toHaveBeenCalledTimes(1);
    expect(onCard).not.toHaveBeenCalled();
    // The card itself still works.
    await userEvent.click(screen.getByText('Task card'));
    expect(onCard).toHaveBeenCalledTimes(1);
  });

  it('leaves a disabled item out of the menu', async () => {
    render(<CardWithMenu onCard={() => {}} onSelect={() => {}} />);
    await userEvent.click(screen.getByRole('button', { name: 'More' }));
    await screen.findByRole('menu');
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'Rename',
      'Duplicate',
    ]);
  });

  it('keeps wheel events inside the menu from the page behind it', async () => {
    const onWheel = vi.fn();
    render(<CardWithMenu onCard={() => {}} onSelect={() => {}} onWheel={onWheel} />);
    await userEvent.wheel(screen.getByText('Task card'), { delta: { y: 40 } });
    expect(onWheel).toHaveBeenCalledTimes(1);
    await userEvent.click(screen.getByRole('button', { name: 'More' }));
    await userEvent.wheel(await screen.findByRole('menuitem', { name: 'Rename' }), {
      delta: { y: 40 },
    });
    expect(onWheel).toHaveBeenCalledTimes(1);
  });
});

describe('ContextMenu', () => {
  it('shows a disabled item that cannot be chosen beside ones that can', async () => {
    const onDisabled = vi.fn();
    const onEnabled = vi.fn();
    render(
      <ContextMenu>
        <ContextMenu.Trigger>
          <div className="p-10">Right-click me</div>
        </ContextMenu.Trigger>
        <ContextMenu.Content>
          <ContextMenu.Item disabled onSelect={onDisabled}>
            Move
          </ContextMenu.Item>
          <ContextMenu.Item onSelect={onEnabled}>Copy link</ContextMenu.Item>
        </ContextMenu.Content>
      </ContextMenu>,
    );
    await userEvent.click(screen.getByText('Right-click me'), { button: 'right' });
    const disabled = await screen.findByRole('menuitem', { name: 'Move' });
    expect(disabled.getAttribute('aria-disabled')).toBe('true');
    await userEvent.hover(disabled);
    expect(disabled.hasAttribute('data-highlighted')).toBe(false);
    await userEvent.click(disabled, { force: true });
    expect(onDisabled).not.toHaveBeenCalled();
    expect(screen.getByRole('menu')).toBeTruthy();
    await userEvent.click(screen.getByRole('menuitem', { name: 'Copy link' }));
    expect(onEnabled).toHaveBeenCalledTimes(1);
  });
});

describe('Popover', () => {
  it('stays clickable above a modal dialog that opened after it', async () => {
    const onPick = vi.fn();
    function Page({ dialogOpen }: { dialogOpen: boolean }) {
      return (
        <>
          {/* A surface floating above dialogs (the AI bar) with a popover of its own. */}
          <Popover open>
            <Popover.Anchor className="fixed top-0 left-0 size-1" />
            <Popover.Content>
              <button type="button" className="p-4" onClick={onPick}>
                Pick
              </button>
            </Popover.Content>
          </Popover>
          <Dialog open={dialogOpen}>
            <Dialog.Content onInteractOutside={(event) => event.preventDefault()}>
              <Dialog.Title>Task</Dialog.Title>
            </Dialog.Content>
          </Dialog>
        </>
      );
    }
    const { rerender } = render(<Page dialogOpen={false} />);
    await screen.findByText('Pick');
    rerender(<Page dialogOpen />);
    await screen.findByRole('dialog');
    // The dialog has turned pointer events off on the rest of the page.
    await waitFor(() => expect(document.body.style.pointerEvents).toBe('none'));
    await userEvent.click(screen.getByText('Pick'));
    expect(onPick).toHaveBeenCalledTimes(1);
  });
});

describe('PortalContainerContext', () => {
  it('renders floating layers into the element of another window', async () => {
    const frame = document.createElement('iframe');
    document.body.append(frame);
    const otherDocument = frame.contentDocument!;
    const container = otherDocument.createElement('div');
    otherDocument.body.append(container);
    render(
      <PortalContainerContext.Provider value={container}>
        <Tooltip open>
          <Tooltip.Trigger>
            <button type="button">Mute</button>
          </Tooltip.Trigger>
          <Tooltip.Content>Mute microphone</Tooltip.Content>
        </Tooltip>
        <Popover open>
          <Popover.Anchor />
          <Popover.Content>Devices</Popover.Content>
        </Popover>
      </PortalContainerContext.Provider>,
    );
    await waitFor(() => expect(container.textContent).toContain('Mute microphone'));
    expect(container.textContent).toContain('Devices');
    expect(document.body.textContent).not.toContain('Devices');
    act(() => frame.remove());
  });
});

describe('Tooltip', () => {
  it('opens after the pointer rests on its trigger, without a provider above it', async () => {
    render(
      <Tooltip delayDuration={50}>
        <Tooltip.Trigger>
          <button type="button">Share</button>
        </Tooltip.Trigger>
        <Tooltip.Content>Share the space</Tooltip.Content>
      </Tooltip>,
    );
    await userEvent.hover(screen.getByRole('button', { name: 'Share' }));
    expect(await screen.findByRole('tooltip')).toBeTruthy();
  });
});
