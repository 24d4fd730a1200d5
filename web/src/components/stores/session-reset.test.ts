import { afterEach, describe, expect, it, vi } from 'vitest';
import { registerSessionReset, resetSessionStores } from './session-reset';
import { useCelebration } from './use-celebration';
import { useChatStore } from './use-chat-store';
import { useDashboardStore } from './use-dashboard-store';

vi.mock('../../utils/helpers/sounds', () => ({ chime: vi.fn() }));

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

// Each case changes every session field of one store; the reset must undo all of them.
const stores: Array<[string, () => void, () => unknown, unknown]> = [
  [
    'the dashboard store',
    () => {
      const s = useDashboardStore.getState();
      s.setChat('chat-1');
      s.setSlidebar('calendar');
      s.setGallery('file-1', 'privat');
      s.setModal('task', { id: 'task-1' });
      s.setIsSidebarActive(false);
      s.setStep(2);
      s.setPendingAiMessage('Summarise this', 'ai-1');
      s.setFolderProcessing('f1', 'moving');
    },
    () => {
      const session = Object.entries(useDashboardStore.getState()).filter(
        ([key, value]) => typeof value !== 'function' && !key.endsWith('Width'),
      );
      return Object.fromEntries(session);
    },
    {
      chatId: undefined,
      gallery: undefined,
      modal: undefined,
      isSidebarActive: true,
      step: 0,
      slidebar: undefined,
      pendingAiMessage: undefined,
      pendingAiChatId: undefined,
      processingFolders: {},
    },
  ],
  [
    'the chat store',
    () => useChatStore.getState().setActiveThread({ id: 'm1' }),
    () => useChatStore.getState().activeThread,
    undefined,
  ],
  [
    'the celebration store',
    () => useCelebration.getState().celebrate(),
    () => useCelebration.getState().burst,
    undefined,
  ],
];

describe('resetSessionStores', () => {
  it.each(stores)('puts %s back to its first state', (_name, change, read, initial) => {
    const before = read();
    change();
    expect(read()).not.toEqual(before);
    resetSessionStores();
    expect(read()).toEqual(initial);
  });

  it("keeps this device's panel widths, in the store and in storage", () => {
    useDashboardStore.getState().setSidebarWidth(300);
    useDashboardStore.getState().setSlidebarWidth(500);
    resetSessionStores();
    expect(useDashboardStore.getState()).toMatchObject({ sidebarWidth: 300, slidebarWidth: 500 });
    expect([localStorage.getItem('sidebar-width'), localStorage.getItem('slidebar-width')]).toEqual(
      ['300', '500'],
    );
  });

  it('runs the other resets when one fails, and forgets a reset once unregistered', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const later = vi.fn();
    const unregisterFailing = registerSessionReset(() => {
      throw new Error('broken');
    });
    const unregisterLater = registerSessionReset(later);
    useChatStore.getState().setActiveThread({ id: 'm2' });
    resetSessionStores();
    expect(later).toHaveBeenCalledOnce();
    expect(useChatStore.getState().activeThread).toBeUndefined();
    expect(console.error).toHaveBeenCalledOnce();

    unregisterFailing();
    unregisterLater();
    resetSessionStores();
    expect(later).toHaveBeenCalledOnce();
    expect(console.error).toHaveBeenCalledOnce();
  });
});
