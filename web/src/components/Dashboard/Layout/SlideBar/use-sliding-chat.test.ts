import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SLIDE_MS, useSlidingChat } from './use-sliding-chat';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function advance(ms: number) {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
}

function hold(initial: string | undefined) {
  return renderHook(({ chatId }: { chatId: string | undefined }) => useSlidingChat(chatId), {
    initialProps: { chatId: initial },
  });
}

describe('useSlidingChat', () => {
  it('shows the skeleton while the panel slides in, then the chat', () => {
    const { result, rerender } = hold(undefined);
    expect(result.current).toEqual({ chatId: undefined, ready: false });
    rerender({ chatId: 'c1' });
    expect(result.current).toEqual({ chatId: 'c1', ready: false });
    advance(SLIDE_MS - 1);
    expect(result.current.ready).toBe(false);
    advance(1);
    expect(result.current).toEqual({ chatId: 'c1', ready: true });
  });

  it('keeps a closed chat for one slide, then lets it go', () => {
    const { result, rerender } = hold('c1');
    advance(SLIDE_MS);
    rerender({ chatId: undefined });
    expect(result.current.chatId).toBe('c1');
    advance(SLIDE_MS - 1);
    expect(result.current.chatId).toBe('c1');
    advance(1);
    expect(result.current).toEqual({ chatId: undefined, ready: false });
  });

  it('switching chats shows the new one, behind its skeleton until the slide ends', () => {
    const { result, rerender } = hold('c1');
    advance(SLIDE_MS);
    rerender({ chatId: 'c2' });
    expect(result.current).toEqual({ chatId: 'c2', ready: false });
    advance(SLIDE_MS);
    expect(result.current).toEqual({ chatId: 'c2', ready: true });
  });

  it('a chat reopened while sliding out is not dropped by the earlier timer', () => {
    const { result, rerender } = hold('c1');
    advance(SLIDE_MS);
    rerender({ chatId: undefined });
    advance(100);
    rerender({ chatId: 'c1' });
    advance(SLIDE_MS);
    expect(result.current).toEqual({ chatId: 'c1', ready: true });
  });
});
