import { act, cleanup, fireEvent, renderHook, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ThemeProvider, useDialog } from '.';
import type { DialogContextValue, DialogParams } from '.';

let kit: DialogContextValue;

afterEach(cleanup);

function setup(overrides: Partial<DialogParams> = {}) {
  kit = renderHook(() => useDialog(), { wrapper: ThemeProvider }).result.current;
  const primary = vi.fn();
  const secondary = vi.fn();
  act(() =>
    kit.openDialog({
      title: 'Rename list',
      primaryButton: { text: 'save', onClick: primary },
      secondaryButton: { text: 'cancel', onClick: secondary },
      ...overrides,
    }),
  );
  return { primary, secondary, dialog: () => document.getElementById('theme-dialog') };
}

async function pressOutside() {
  // The primitive starts listening for outside presses one tick after opening.
  await new Promise((resolve) => setTimeout(resolve, 0));
  const overlay = document.querySelector('[data-variant][data-state=open]:not(#theme-dialog)')!;
  // A whole press: the primitive decides on the click that follows the pointer-down.
  fireEvent.pointerDown(overlay, { button: 0, pointerType: 'mouse' });
  fireEvent.pointerUp(overlay, { button: 0, pointerType: 'mouse' });
  fireEvent.click(overlay, { button: 0 });
}

type Exit =
  'primary button' | 'secondary button' | 'Enter' | 'Escape' | 'outside press' | 'close button';

const exits: Record<Exit, (dialog: HTMLElement) => unknown> = {
  'primary button': () => fireEvent.click(screen.getByRole('button', { name: 'save' })),
  'secondary button': () => fireEvent.click(screen.getByRole('button', { name: 'cancel' })),
  Enter: () => fireEvent.keyDown(screen.getAllByRole('textbox')[0]!, { key: 'Enter' }),
  Escape: (dialog) => fireEvent.keyDown(dialog, { key: 'Escape' }),
  'outside press': pressOutside,
  'close button': () => fireEvent.click(screen.getByRole('button', { name: 'Close' })),
};

describe('the application dialog', () => {
  it.each<[string, DialogParams['variant'], Exit, number, number]>([
    ['prompt', 'creation', 'primary button', 1, 0],
    ['prompt', 'creation', 'secondary button', 0, 1],
    ['prompt', 'creation', 'Enter', 1, 0],
    ['prompt', 'creation', 'Escape', 0, 0],
    ['prompt', 'creation', 'outside press', 0, 0],
    ['prompt', 'creation', 'close button', 0, 0],
    ['confirmation', 'basic', 'primary button', 1, 0],
    ['confirmation', 'basic', 'secondary button', 0, 1],
    ['confirmation', undefined, 'Escape', 0, 0],
    ['confirmation', undefined, 'outside press', 0, 0],
  ])(
    'a %s (%s) left by %s calls primary %i and secondary %i times, and closes',
    async (_, variant, exit, primaryCalls, secondaryCalls) => {
      const { primary, secondary, dialog } = setup({ variant });
      await exits[exit](dialog()!);
      await waitFor(() => expect(dialog()).toBeNull());
      expect(primary).toHaveBeenCalledTimes(primaryCalls);
      expect(secondary).toHaveBeenCalledTimes(secondaryCalls);
    },
  );

  it('shows no close button and no inputs in a confirmation', () => {
    setup({ variant: 'basic', secondaryInput: 'ignored', imageHeader: <i data-testid="header" /> });
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    expect(screen.queryAllByRole('textbox')).toHaveLength(0);
    expect(screen.queryByTestId('header')).toBeNull();
  });

  it('hands the primary handler both values when Enter is pressed in the second input', async () => {
    const { primary, dialog } = setup({
      variant: 'creation',
      initialValue: 'Sprint 4',
      description: 'List name',
      secondaryInput: 'Goal',
    });
    const [first, second] = screen.getAllByRole<HTMLInputElement>('textbox');
    expect(first!.value).toBe('Sprint 4');
    expect(first!.placeholder).toBe('List name');
    expect(second!.placeholder).toBe('Goal');
    fireEvent.change(first!, { target: { value: 'Sprint 5' } });
    fireEvent.change(second!, { target: { value: 'Ship it' } });
    fireEvent.keyDown(second!, { key: 'Enter' });
    expect(primary).toHaveBeenCalledExactlyOnceWith({
      primaryValue: 'Sprint 5',
      secondaryValue: 'Ship it',
    });
    await waitFor(() => expect(dialog()).toBeNull());
  });

  it.each([
    [{ description: 'Name', primaryInput: 'Other' }, 'Name'],
    [{ primaryInput: 'Other' }, 'Other'],
    [{}, 'Enter something...'],
  ])('gives the first input the placeholder of %j', (params, placeholder) => {
    setup({ variant: 'creation', ...params });
    expect(screen.getByRole<HTMLInputElement>('textbox').placeholder).toBe(placeholder);
  });

  it('hands a confirmation empty values', () => {
    const { primary } = setup({ variant: 'basic', initialValue: 'not shown' });
    fireEvent.click(screen.getByRole('button', { name: 'save' }));
    expect(primary).toHaveBeenCalledExactlyOnceWith({ primaryValue: '', secondaryValue: '' });
  });

  it('clears the inputs when it closes', async () => {
    const { dialog } = setup({ variant: 'creation' });
    fireEvent.change(screen.getByRole('textbox'), { target: { value: 'draft' } });
    fireEvent.keyDown(dialog()!, { key: 'Escape' });
    await waitFor(() => expect(dialog()).toBeNull());
    act(() =>
      kit.openDialog({
        variant: 'creation',
        title: 'Again',
        primaryButton: { text: 'ok', onClick: () => {} },
      }),
    );
    expect(screen.getByRole<HTMLInputElement>('textbox').value).toBe('');
  });

  it('lets a second openDialog replace the first, so only its handlers can run', async () => {
    const { primary: firstPrimary, dialog } = setup({ variant: 'basic' });
    const secondPrimary = vi.fn();
    act(() =>
      kit.openDialog({
        variant: 'basic',
        title: 'Delete task?',
        primaryButton: { text: 'delete', onClick: secondPrimary },
      }),
    );
    expect(screen.queryByText('Rename list')).toBeNull();
    expect(screen.queryByRole('button', { name: 'save' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'delete' }));
    await waitFor(() => expect(dialog()).toBeNull());
    expect(secondPrimary).toHaveBeenCalledTimes(1);
    expect(firstPrimary).not.toHaveBeenCalled();
  });

  it('is a modal dialog with the element id theme-dialog on the top layer', () => {
    const { dialog } = setup({ theme: 'dark' });
    expect(screen.getByRole('dialog')).toBe(dialog());
    expect(dialog()!.className).toContain('z-[4000]');
    const overlay = document.querySelector('[data-variant=dark]:not(#theme-dialog)')!;
    expect(overlay.className).toContain('bg-overlay-dark');
  });
});
