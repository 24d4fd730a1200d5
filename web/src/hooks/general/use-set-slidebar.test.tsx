import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { useChatStore } from '../../components/stores/use-chat-store';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { Message } from '../../js/types/chats';
import { useSetSlidebar } from './use-set-slidebar';

const thread = { id: 'm1', body: 'parent' } as Message;

beforeEach(() => {
  useDashboardStore.setState({ chatId: undefined, slidebar: undefined });
  useChatStore.setState({ activeThread: undefined });
});

describe('useSetSlidebar', () => {
  it('opening the panel closes the chat and its open thread', () => {
    useDashboardStore.getState().setChat('chat-1');
    useChatStore.getState().setActiveThread(thread);
    const { result } = renderHook(() => useSetSlidebar());
    act(() => result.current('calendar'));
    expect(useDashboardStore.getState()).toMatchObject({
      slidebar: 'calendar',
      chatId: undefined,
    });
    expect(useChatStore.getState().activeThread).toBeUndefined();
  });

  it('closing the panel leaves the chat and its thread alone', () => {
    const { result } = renderHook(() => useSetSlidebar());
    act(() => result.current('calendar'));
    useDashboardStore.getState().setChat('chat-3');
    useChatStore.getState().setActiveThread(thread);
    act(() => result.current());
    expect(useDashboardStore.getState()).toMatchObject({ chatId: 'chat-3', slidebar: undefined });
    expect(useChatStore.getState().activeThread).toBe(thread);
  });
});
