import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Dialog } from '.';
import type { DialogOverlayVariant } from '.';

afterEach(cleanup);

function renderDialog(variant: DialogOverlayVariant, onOpenChange = vi.fn()) {
  render(
    <>
      <button type="button">Behind</button>
      <Dialog defaultOpen onOpenChange={onOpenChange}>
        <Dialog.Content variant={variant}>
          <Dialog.Title>Share</Dialog.Title>
          <Dialog.Description>Anyone with the link</Dialog.Description>
          <input aria-label="Address" />
        </Dialog.Content>
      </Dialog>
    </>,
  );
  return onOpenChange;
}

const overlay = () => document.querySelector<HTMLElement>('[data-variant][data-state]');

describe('Dialog', () => {
  it.each<[DialogOverlayVariant, string]>([
    ['light', 'bg-overlay-light'],
    ['dark', 'bg-overlay-dark'],
    ['none', 'bg-transparent'],
  ])('with the %s overlay is modal and shows the overlay %s', (variant, overlayClass) => {
    renderDialog(variant);
    expect(overlay()!.className).toContain(overlayClass);
    // Modal: the rest of the page is hidden from assistive technology and focus is inside.
    expect(
      screen.getByRole('button', { name: 'Behind', hidden: true }).closest('[aria-hidden=true]'),
    ).not.toBeNull();
    expect(screen.getByRole('dialog').contains(document.activeElement)).toBe(true);
    expect(screen.getByRole('dialog').getAttribute('aria-describedby')).toBe(
      screen.getByText('Anyone with the link').id,
    );
  });

  it.each<DialogOverlayVariant>(['light', 'dark', 'none'])(
    'with the %s overlay closes on Escape',
    (variant) => {
      const onOpenChange = renderDialog(variant);
      fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
      expect(onOpenChange).toHaveBeenCalledExactlyOnceWith(false);
    },
  );

  it.each<DialogOverlayVariant>(['light', 'dark', 'none'])(
    'with the %s overlay closes on a press outside',
    async (variant) => {
      const onOpenChange = renderDialog(variant);
      await new Promise((resolve) => setTimeout(resolve, 0));
      fireEvent.pointerDown(overlay()!, { button: 0, pointerType: 'mouse' });
      fireEvent.click(overlay()!, { button: 0 });
      await waitFor(() => expect(onOpenChange).toHaveBeenCalledExactlyOnceWith(false));
    },
  );

  it('closes from its close button, and has none without enableClose', () => {
    const onOpenChange = renderDialog('light');
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(onOpenChange).toHaveBeenCalledExactlyOnceWith(false);
    cleanup();
    render(
      <Dialog open>
        <Dialog.Content enableClose={false} aria-describedby={undefined}>
          <Dialog.Title>Plain</Dialog.Title>
        </Dialog.Content>
      </Dialog>,
    );
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
  });
});
