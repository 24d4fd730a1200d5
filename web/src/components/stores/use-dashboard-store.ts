import { create } from 'zustand';
import { safeGetItem, safeSetItem } from '../../utils/helpers/safe-storage';
import { useChatStore } from './use-chat-store';

/** The application-wide dialogs; the modal host maps each to its dialog. */
export const MODAL_TYPES = [
  'project',
  'newList',
  'inviteTeam',
  'inviteUser',
  'privat',
  'task',
  'phone',
  'figma',
  'event',
  'report',
  'newStory',
  'syncCalendar',
  'welcomeuser',
  'search',
  'spaceTemplate',
  'listTemplate',
] as const;

export type ModalType = (typeof MODAL_TYPES)[number];

/** The active dialog; `file` is its payload (a task id, a space, an event…). */
export interface ModalState {
  type: ModalType;
  file?: unknown;
}

export interface GalleryItem {
  src: string;
  alt?: string;
  name?: string;
  type?: string;
}

export type GalleryState =
  { fileId: string; category?: string } | { customItems: GalleryItem[]; customIndex: number };

export type FolderAction = 'moving' | 'duplicating';

export interface WidthRange {
  /** Local-storage key of the persisted width, kept as decimal text. */
  key: string;
  min: number;
  max: number;
  initial: number;
}

export const SIDEBAR_WIDTH: WidthRange = { key: 'sidebar-width', min: 220, max: 400, initial: 260 };
export const SLIDEBAR_WIDTH: WidthRange = {
  key: 'slidebar-width',
  min: 350,
  max: 600,
  initial: 440,
};

export function clampWidth(range: WidthRange, width: number): number {
  if (!Number.isFinite(width)) return range.initial;
  return Math.min(range.max, Math.max(range.min, width));
}

/** A missing or non-numeric stored width gives the default; anything else is clamped. */
export function readWidth(range: WidthRange): number {
  const stored = safeGetItem(range.key);
  if (stored === null || stored.trim() === '') return range.initial;
  const width = Number(stored);
  return Number.isFinite(width) ? clampWidth(range, width) : range.initial;
}

function storeWidth(range: WidthRange, width: number): number {
  const clamped = clampWidth(range, width);
  safeSetItem(range.key, String(clamped));
  return clamped;
}

export interface DashboardState {
  /** The chat open in the right slide panel. */
  chatId?: string;
  gallery?: GalleryState;
  modal?: ModalState;
  isSidebarActive: boolean;
  /** Current step of the first-run questionnaire. */
  step: number;
  /** The side panel shown instead of a chat. */
  slidebar?: 'calendar';
  slidebarWidth: number;
  sidebarWidth: number;
  /** A prompt to send to the AI once its chat opens, and that chat. */
  pendingAiMessage?: string;
  pendingAiChatId?: string;
  processingFolders: Readonly<Record<string, FolderAction>>;

  setChat: (chatId?: string) => void;
  setGallery: (fileId?: string, category?: string) => void;
  setGalleryCustom: (items: GalleryItem[], index?: number) => void;
  /** The one way to open (with a type) or close (without one) the application-wide dialog. */
  setModal: (type?: ModalType | '', file?: unknown) => void;
  setIsSidebarActive: (isActive: boolean) => void;
  setStep: (step: number) => void;
  setSlidebar: (slidebar?: 'calendar') => void;
  setSlidebarWidth: (width: number) => void;
  setSidebarWidth: (width: number) => void;
  setPendingAiMessage: (msg?: string, chatId?: string) => void;
  setFolderProcessing: (folderId: string, action?: FolderAction) => void;
}

export const useDashboardStore = create<DashboardState>()((set) => ({
  chatId: undefined,
  gallery: undefined,
  modal: undefined,
  isSidebarActive: true,
  step: 0,
  slidebar: undefined,
  slidebarWidth: readWidth(SLIDEBAR_WIDTH),
  sidebarWidth: readWidth(SIDEBAR_WIDTH),
  pendingAiMessage: undefined,
  pendingAiChatId: undefined,
  processingFolders: {},

  setChat: (chatId) => set(chatId ? { chatId, slidebar: undefined } : { chatId: undefined }),
  setGallery: (fileId, category) => set({ gallery: fileId ? { fileId, category } : undefined }),
  setGalleryCustom: (items, index = 0) =>
    set({ gallery: { customItems: items, customIndex: index } }),
  setModal: (type, file) => set({ modal: type ? { type, file } : undefined }),
  setIsSidebarActive: (isActive) => set({ isSidebarActive: isActive }),
  setStep: (step) => set({ step }),
  setSlidebar: (slidebar) => {
    if (!slidebar) {
      set({ slidebar: undefined });
      return;
    }
    // The panel takes the chat's place, thread included.
    useChatStore.getState().setActiveThread(undefined);
    set({ slidebar, chatId: undefined });
  },
  setSlidebarWidth: (width) => set({ slidebarWidth: storeWidth(SLIDEBAR_WIDTH, width) }),
  setSidebarWidth: (width) => set({ sidebarWidth: storeWidth(SIDEBAR_WIDTH, width) }),
  setPendingAiMessage: (msg, chatId) => set({ pendingAiMessage: msg, pendingAiChatId: chatId }),
  setFolderProcessing: (folderId, action) =>
    set((state) => {
      const folders = { ...state.processingFolders };
      if (action) folders[folderId] = action;
      else delete folders[folderId];
      return { processingFolders: folders };
    }),
}));
