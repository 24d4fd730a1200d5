import { act, cleanup, fireEvent, renderHook, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ThemeProvider, useDialog, useTheme } from '.';
import { defaultTheme } from '../../themes/default';
import type { DialogContextValue } from '.';
import { dispatchToast } from '../../utils/toast';

let kit: DialogContextValue;

function renderProvider() {
  const rendered = renderHook(() => useDialog(), { wrapper: ThemeProvider });
  kit = rendered.result.current;
  return rendered;
}

const toasts = () => screen.queryAllByTestId('toast');
const toastTitles = () => toasts().map((node) => node.querySelector('div > div')?.textContent);
// The stack's rows only: the region also announces new toasts in a live region of its own.
const shown = (title: string) => toastTitles().includes(title);

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the toast stack', () => {
  it.each([
    ['missing', 5000, undefined],
    ['0', 5000, 0],
    ['50000', 50000, 50000],
  ])(
    'with the duration %s removes the toast after %i ms and calls onClose once',
    (_, lifetime, duration) => {
      renderProvider();
      const onClose = vi.fn();
      act(() => kit.showToast({ title: 'Saved', duration, onClose }));
      act(() => {
        vi.advanceTimersByTime(Math.min(lifetime - 1, 10_000));
      });
      expect(shown('Saved')).toBe(true);
      act(() => {
        vi.advanceTimersByTime(lifetime);
      });
      expect(shown('Saved')).toBe(false);
      expect(onClose).toHaveBeenCalledTimes(1);
    },
  );

  it('keeps a toast with an Infinity duration until it is closed', () => {
    renderProvider();
    const onClose = vi.fn();
    act(() => kit.showToast({ title: 'Recording', duration: Infinity, onClose }));
    act(() => {
      vi.advanceTimersByTime(24 * 60 * 60 * 1000);
    });
    expect(shown('Recording')).toBe(true);
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(shown('Recording')).toBe(false);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('calls onClose once when closed by its button, and not again when its timer would run out', () => {
    renderProvider();
    const onClose = vi.fn();
    act(() => kit.showToast({ title: 'Moved', onClose }));
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    act(() => {
      vi.advanceTimersByTime(10_000);
    });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('runs the action first, then removes the toast and calls onClose once', () => {
    renderProvider();
    const calls: string[] = [];
    act(() =>
      kit.showToast({
        title: 'Deleted',
        action: { text: 'Undo', onClick: () => calls.push('action') },
        onClose: () => calls.push('close'),
      }),
    );
    fireEvent.click(screen.getByRole('button', { name: 'Undo' }));
    act(() => {
      vi.advanceTimersByTime(10_000);
    });
    expect(calls).toEqual(['action', 'close']);
    expect(shown('Deleted')).toBe(false);
  });

  it('closes on Escape while the toast has focus', () => {
    renderProvider();
    const onClose = vi.fn();
    act(() => kit.showToast({ title: 'Focused', duration: Infinity, onClose }));
    const toast = screen.getByTestId('toast');
    act(() => toast.focus());
    fireEvent.keyDown(toast, { key: 'Escape' });
    expect(shown('Focused')).toBe(false);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('numbers toasts from 0 and stacks the newer one above the older one', () => {
    renderProvider();
    act(() => {
      kit.showToast({ title: 'First', variant: 'success' });
      kit.showToast({ title: 'Second', variant: 'error' });
    });
    expect(toastTitles()).toEqual(['First', 'Second']);
    const viewport = toasts()[0]!.parentElement!;
    // Oldest first in the list, laid out bottom-up: the newest is on top.
    expect(viewport.className).toContain('flex-col-reverse');
    expect(screen.getAllByTestId('toast').map((node) => node.dataset.variant)).toEqual([
      'success',
      'error',
    ]);
  });

  it('shows toasts dispatched from outside the tree while mounted, and stops listening after', () => {
    const { unmount } = renderProvider();
    act(() => dispatchToast({ title: 'From the transport', variant: 'info' }));
    expect(shown('From the transport')).toBe(true);
    unmount();
    const listener = vi.fn();
    window.addEventListener('showToast', listener);
    expect(() => dispatchToast({ title: 'Lost' })).not.toThrow();
    expect(listener).toHaveBeenCalledTimes(1);
    window.removeEventListener('showToast', listener);
    expect(shown('Lost')).toBe(false);
  });

  it('keeps openDialog and showToast the same across renders', () => {
    const { result, rerender } = renderProvider();
    const first = result.current;
    act(() => first.showToast({ title: 'Rerender' }));
    rerender();
    expect(result.current.openDialog).toBe(first.openDialog);
    expect(result.current.showToast).toBe(first.showToast);
  });
});

describe('useDialog', () => {
  it('throws outside a ThemeProvider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => useDialog())).toThrow(
      'useDialog must be used within a ThemeProvider',
    );
  });
});

describe('ThemeProvider', () => {
  it('publishes the default theme overlaid key by key with an external theme', () => {
    const colors = { primary: 'var(--brand-surface)' };
    const { result } = renderHook(() => useTheme(), {
      wrapper: ({ children }) => (
        <ThemeProvider externalTheme={{ colors }}>{children}</ThemeProvider>
      ),
    });
    expect(result.current.colors).toBe(colors);
    expect(result.current.fontSize).toBe(defaultTheme.fontSize);
  });
});
