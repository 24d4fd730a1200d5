import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PREVIEW_DELAY_MS, useHoverPreview } from './use-hover-preview';

describe('useHoverPreview', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('opens nothing on a quick sweep across the rail', () => {
    const { result } = renderHook(() => useHoverPreview());
    for (const key of ['overview', 'tasks', 'docs', 'files', 'meets']) {
      act(() => result.current.enter(key));
      act(() => {
        vi.advanceTimersByTime(PREVIEW_DELAY_MS - 50);
      });
      act(() => result.current.leaveIcon());
    }
    act(() => result.current.end());
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    expect(result.current.preview).toBeUndefined();
  });

  it('previews after resting 150 ms, then switches at once to the next icon', () => {
    const { result } = renderHook(() => useHoverPreview());
    act(() => result.current.enter('tasks'));
    act(() => {
      vi.advanceTimersByTime(PREVIEW_DELAY_MS - 1);
    });
    expect(result.current.preview).toBeUndefined();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(result.current.preview).toBe('tasks');
    act(() => result.current.leaveIcon());
    act(() => result.current.enter('docs'));
    expect(result.current.preview).toBe('docs');
  });

  it('ends the preview and a pending timer when the sidebar is left', () => {
    const { result } = renderHook(() => useHoverPreview());
    act(() => result.current.enter('tasks'));
    act(() => {
      vi.advanceTimersByTime(PREVIEW_DELAY_MS);
    });
    act(() => result.current.end());
    expect(result.current.preview).toBeUndefined();
    act(() => result.current.enter('docs'));
    act(() => result.current.end());
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    expect(result.current.preview).toBeUndefined();
  });
});
