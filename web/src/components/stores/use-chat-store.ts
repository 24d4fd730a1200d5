import { create } from 'zustand';
import type { Message } from '../../js/types/chats';
import { registerSessionReset } from './session-reset';

// The chat screens add their composer, upload and AI-answer state here; the
// dashboard already needs the open thread, which a side panel closes.
export interface ChatStoreState {
  /** Parent message of the open thread. */
  activeThread?: Message;
  setActiveThread: (message?: Message) => void;
}

export const useChatStore = create<ChatStoreState>()((set) => ({
  activeThread: undefined,
  setActiveThread: (message) => set({ activeThread: message }),
}));

registerSessionReset(() => useChatStore.setState({ activeThread: undefined }));
