import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { userEvent } from 'vitest/browser';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../index.css';
import { ThemeProvider, useDialog } from '.';
import type { DialogParams } from '.';

document.documentElement.dataset.theme = 'light';

afterEach(cleanup);

const dialog = () => document.getElementById('theme-dialog');

async function open(variant: DialogParams['variant']) {
  const kit = renderHook(() => useDialog(), { wrapper: ThemeProvider }).result.current;
  const primary = vi.fn();
  const secondary = vi.fn();
  act(() =>
    kit.openDialog({
      variant,
      title: 'Delete the list?',
      primaryButton: { text: 'delete', onClick: primary },
      secondaryButton: { text: 'cancel', onClick: secondary },
    }),
  );
  await waitFor(() => expect(dialog()).not.toBeNull());
  return { primary, secondary };
}

// Real keys and presses: focus lands where the dialog puts it on opening.
describe('the application dialog with a real keyboard and pointer', () => {
  it.each<[string, DialogParams['variant'], 'Enter' | 'Escape' | 'outside', number, number]>([
    // In a prompt the first input has the focus, and Enter does what the primary button does.
    ['prompt', 'creation', 'Enter', 1, 0],
    ['prompt', 'creation', 'Escape', 0, 0],
    ['prompt', 'creation', 'outside', 0, 0],
    // A confirmation focuses its first button, the secondary one: Enter never confirms by accident.
    ['confirmation', 'basic', 'Enter', 0, 1],
    ['confirmation', 'basic', 'Escape', 0, 0],
    ['confirmation', 'basic', 'outside', 0, 0],
  ])(
    'a %s (%s) closes on %s, calling primary %i and secondary %i times',
    async (_, variant, how, primaryCalls, secondaryCalls) => {
      const { primary, secondary } = await open(variant);
      if (how === 'outside') {
        const overlay = document.querySelector<HTMLElement>(
          '[data-variant=light][data-state=open]',
        )!;
        await userEvent.click(overlay, { position: { x: 5, y: 5 } });
      } else {
        await userEvent.keyboard(`{${how}}`);
      }
      await waitFor(() => expect(dialog()).toBeNull());
      expect(primary).toHaveBeenCalledTimes(primaryCalls);
      expect(secondary).toHaveBeenCalledTimes(secondaryCalls);
    },
  );
});
