import { act, cleanup, renderHook, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ThemeProvider, useClipboard } from '.';

function toastText() {
  return screen.getAllByTestId('toast').map((toast) => ({
    variant: toast.dataset.variant,
    title: toast.querySelector('div > div:first-child')?.textContent,
    description: toast.querySelector('div > div:nth-child(2)')?.textContent,
  }));
}

function stubClipboard(clipboard: Partial<Clipboard> | undefined) {
  Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
}

afterEach(() => {
  cleanup();
  stubClipboard(undefined);
});

describe('useClipboard', () => {
  it.each([
    [
      'no clipboard',
      undefined,
      [],
      {
        variant: 'error',
        title: 'Clipboard Error',
        description: 'Cannot access clipboard features in this browser or context.',
      },
    ],
    [
      'a refused write',
      () => Promise.reject(new DOMException('denied', 'NotAllowedError')),
      ['Email'],
      {
        variant: 'error',
        title: 'Error copying Email',
        description: 'Could not copy to clipboard. Please try again or copy manually.',
      },
    ],
    [
      'a successful write',
      () => Promise.resolve(),
      ['Email'],
      {
        variant: 'success',
        title: 'Email copied',
        description: 'Successfully copied to clipboard',
      },
    ],
    [
      'a successful write of the default object',
      () => Promise.resolve(),
      [],
      { variant: 'success', title: 'Link copied', description: 'Successfully copied to clipboard' },
    ],
  ])('reports %s in one toast', async (_, writeText, object, expected) => {
    const write = writeText && vi.fn(writeText);
    stubClipboard(write ? { writeText: write } : undefined);
    const copy = renderHook(() => useClipboard(), { wrapper: ThemeProvider }).result.current;
    await act(() => copy('https://halvenrod.test/t/1', ...object));
    if (write) expect(write).toHaveBeenCalledExactlyOnceWith('https://halvenrod.test/t/1');
    expect(toastText()).toEqual([expected]);
  });
});
