import { afterEach, beforeEach, describe, expect, expectTypeOf, it, vi } from 'vitest';
import { useChatStore } from './use-chat-store';
import type { ModalPayloads, ModalType } from './use-dashboard-store';
import type { Message } from '../../js/types/chats';

// The widths are read once, when the store is created: each case gets a fresh module.
async function freshStore() {
  vi.resetModules();
  const module = await import('./use-dashboard-store');
  const chat = await import('./use-chat-store');
  return { ...module, useChatStore: chat.useChatStore };
}

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('persisted widths', () => {
  it.each([
    ['sidebar-width', '1000', 'sidebarWidth', 400],
    ['sidebar-width', 'abc', 'sidebarWidth', 260],
    ['sidebar-width', null, 'sidebarWidth', 260],
    ['sidebar-width', '219', 'sidebarWidth', 220],
    ['sidebar-width', '', 'sidebarWidth', 260],
    ['sidebar-width', '312', 'sidebarWidth', 312],
    ['slidebar-width', '200', 'slidebarWidth', 350],
    ['slidebar-width', '9999', 'slidebarWidth', 600],
    ['slidebar-width', 'wide', 'slidebarWidth', 440],
    ['slidebar-width', null, 'slidebarWidth', 440],
    ['slidebar-width', '512', 'slidebarWidth', 512],
  ] as const)('a stored %s of %j starts at %s %i', async (key, stored, field, expected) => {
    if (stored !== null) localStorage.setItem(key, stored);
    const { useDashboardStore } = await freshStore();
    expect(useDashboardStore.getState()[field]).toBe(expected);
  });

  it('starts at the defaults when local storage cannot be read', async () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    const { useDashboardStore } = await freshStore();
    expect(useDashboardStore.getState()).toMatchObject({ sidebarWidth: 260, slidebarWidth: 440 });
  });

  it.each([
    ['setSlidebarWidth', 200, 'slidebar-width', 'slidebarWidth', 350],
    ['setSlidebarWidth', 480, 'slidebar-width', 'slidebarWidth', 480],
    ['setSidebarWidth', 1000, 'sidebar-width', 'sidebarWidth', 400],
    ['setSidebarWidth', 100, 'sidebar-width', 'sidebarWidth', 220],
  ] as const)(
    '%s(%i) stores and sets the clamped width',
    async (action, width, key, field, expected) => {
      const { useDashboardStore } = await freshStore();
      useDashboardStore.getState()[action](width);
      expect(localStorage.getItem(key)).toBe(String(expected));
      expect(useDashboardStore.getState()[field]).toBe(expected);
    },
  );

  it('keeps the new width for the session when storage refuses the write', async () => {
    const { useDashboardStore } = await freshStore();
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    useDashboardStore.getState().setSidebarWidth(300);
    expect(useDashboardStore.getState().sidebarWidth).toBe(300);
  });
});

describe('chat and side panel', () => {
  const thread = { id: 'm1', body: 'parent' } as Message;

  // The open thread is closed by `useSetSlidebar`, which has its own test.
  it('opening the panel closes the chat', async () => {
    const { useDashboardStore } = await freshStore();
    useDashboardStore.getState().setChat('chat-1');
    useDashboardStore.getState().setSlidebar('calendar');
    expect(useDashboardStore.getState()).toMatchObject({
      slidebar: 'calendar',
      chatId: undefined,
    });
  });

  it('opening a chat while the calendar panel is shown closes the panel', async () => {
    const { useDashboardStore } = await freshStore();
    useDashboardStore.getState().setSlidebar('calendar');
    useDashboardStore.getState().setChat('chat-2');
    expect(useDashboardStore.getState()).toMatchObject({ chatId: 'chat-2', slidebar: undefined });
  });

  it('closing the chat or the panel touches nothing else', async () => {
    const store = await freshStore();
    store.useDashboardStore.getState().setSlidebar('calendar');
    store.useDashboardStore.getState().setChat();
    expect(store.useDashboardStore.getState().slidebar).toBe('calendar');

    store.useDashboardStore.getState().setChat('chat-3');
    store.useChatStore.getState().setActiveThread(thread);
    store.useDashboardStore.getState().setSlidebar();
    expect(store.useDashboardStore.getState().chatId).toBe('chat-3');
    expect(store.useChatStore.getState().activeThread).toBe(thread);
  });
});

describe('dialog, gallery and the rest', () => {
  it.each([[''], [undefined]] as const)('setModal(%j) closes the dialog', async (type) => {
    const { useDashboardStore } = await freshStore();
    useDashboardStore.getState().setModal('task', { id: 't1' });
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 't1' } });
    useDashboardStore.getState().setModal(type);
    expect(useDashboardStore.getState().modal).toBeUndefined();
  });

  it('keeps each payload with its own dialog, and reads it back typed by the dialog', async () => {
    const { useDashboardStore, isModal } = await freshStore();
    const { setModal } = useDashboardStore.getState();
    const callback = vi.fn();
    setModal('newList', { projectId: 'space-1', callback });
    const modal = useDashboardStore.getState().modal;
    expect(isModal(modal, 'task')).toBe(false);
    expect(isModal(undefined, 'newList')).toBe(false);
    expect(isModal(modal, 'newList')).toBe(true);
    if (!isModal(modal, 'newList')) return;
    expectTypeOf(modal.file).toEqualTypeOf<ModalPayloads['newList'] | undefined>();
    modal.file?.callback?.('list-9');
    expect(callback).toHaveBeenCalledWith('list-9');

    setModal('figma', 'https://www.figma.com/file/abc');
    setModal('inviteTeam');
    expect(useDashboardStore.getState().modal).toEqual({ type: 'inviteTeam', file: undefined });
  });

  it('refuses, when type-checked, a payload that belongs to another dialog', async () => {
    expectTypeOf<keyof ModalPayloads>().toEqualTypeOf<ModalType>();
    const { useDashboardStore } = await freshStore();
    const { setModal } = useDashboardStore.getState();
    // The marked calls only have to fail the type check; the last one must pass through whole.
    // @ts-expect-error a task is opened with its id or its fields, not a bare id
    setModal('task', 'task-1');
    // @ts-expect-error the mobile-app dialog takes nothing
    setModal('phone', { id: 'x' });
    // @ts-expect-error the list dialog needs its space
    setModal('newList', { callback: () => undefined });
    // @ts-expect-error not a modal type
    setModal('tasks');
    setModal('task', { id: 'task-1' });
    setModal('task', { name: 'Draft', deadline: '2026-06-01' });
    setModal();
    setModal('');
    setModal('event', { date: '2026-06-01' });
    expect(useDashboardStore.getState().modal).toEqual({
      type: 'event',
      file: { date: '2026-06-01' },
    });
  });

  it('opens the gallery on a file in place of a custom list, and closes it', async () => {
    const { useDashboardStore } = await freshStore();
    useDashboardStore.getState().setGalleryCustom([{ src: '/a.png' }, { src: '/b.png' }]);
    expect(useDashboardStore.getState().gallery).toEqual({
      customItems: [{ src: '/a.png' }, { src: '/b.png' }],
      customIndex: 0,
    });
    useDashboardStore.getState().setGallery('file-1', 'privat');
    expect(useDashboardStore.getState().gallery).toEqual({ fileId: 'file-1', category: 'privat' });
    useDashboardStore.getState().setGallery();
    expect(useDashboardStore.getState().gallery).toBeUndefined();
  });

  it('tracks folders in progress and forgets finished ones', async () => {
    const { useDashboardStore } = await freshStore();
    const { setFolderProcessing } = useDashboardStore.getState();
    setFolderProcessing('f1', 'moving');
    setFolderProcessing('f2', 'duplicating');
    setFolderProcessing('f1');
    expect(useDashboardStore.getState().processingFolders).toEqual({ f2: 'duplicating' });
  });

  it('sets and clears the pending AI prompt with its chat', async () => {
    const { useDashboardStore } = await freshStore();
    useDashboardStore.getState().setPendingAiMessage('Summarise this', 'ai-1');
    expect(useDashboardStore.getState()).toMatchObject({
      pendingAiMessage: 'Summarise this',
      pendingAiChatId: 'ai-1',
    });
    useDashboardStore.getState().setPendingAiMessage();
    expect(useDashboardStore.getState()).toMatchObject({
      pendingAiMessage: undefined,
      pendingAiChatId: undefined,
    });
  });

  it('starts with the sidebar open, no dialog and the first questionnaire step', async () => {
    const { useDashboardStore } = await freshStore();
    expect(useDashboardStore.getState()).toMatchObject({
      isSidebarActive: true,
      step: 0,
      modal: undefined,
      chatId: undefined,
      processingFolders: {},
    });
  });
});

// The real store module, for the chat store's own setter.
it('the chat store clears its thread', () => {
  useChatStore.getState().setActiveThread({ id: 'x' });
  useChatStore.getState().setActiveThread();
  expect(useChatStore.getState().activeThread).toBeUndefined();
});
