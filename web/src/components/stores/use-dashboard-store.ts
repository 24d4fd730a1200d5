import { create } from 'zustand';
import type { ChatItemType, EventType, ID, Project, Report, Task } from '../../js/types';
import { safeGetItem, safeSetItem } from '../../utils/helpers/safe-storage';
import { registerSessionReset } from './session-reset';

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

interface TaskModalOptions {
  isTemplate?: boolean;
  onCreated?: (task: Task) => void;
  /** Fields prepared by the assistant or a template; they win over the rest of the payload. */
  aiTask?: Partial<Task>;
}

export interface SavedTaskPayload extends TaskModalOptions {
  id: ID;
}

/** The fields a new task's dialog may be opened with. */
export type DraftSeed = Partial<
  Pick<
    Task,
    | 'name'
    | 'description'
    | 'priority'
    | 'color'
    | 'cover'
    | 'tags'
    | 'length'
    | 'deadline'
    | 'project'
    | 'users'
    | 'stateProject'
    | 'sprint'
  >
>;

/** The first fields of a new task. */
export interface NewTaskPayload extends TaskModalOptions, DraftSeed {}

export type TaskModalPayload = SavedTaskPayload | NewTaskPayload;

/** What each dialog is opened with; `undefined` for a dialog that takes nothing. */
export interface ModalPayloads {
  /** The space to edit; none for a new space. */
  project: Project;
  newList: { projectId: ID; callback?: (listId: ID) => void };
  /** The space to invite to first; none for the whole team. */
  inviteTeam: ID;
  inviteUser: ID;
  privat: undefined;
  task: TaskModalPayload;
  phone: undefined;
  /** The Figma link. */
  figma: string;
  /** An event to open, or the first values of a new one (`{ date }`, `{ type: 'Meeting' }`). */
  event: Partial<EventType>;
  report: Report;
  /** Into a space's files, or into the chat of a chat row. */
  newStory:
    | { type: 'project'; projectId?: ID; folderId?: ID | null }
    | (ChatItemType & { enableMessage: true });
  syncCalendar: undefined;
  welcomeuser: undefined;
  search: undefined;
  /**
   * A space's states to start from (`spaceId`), or, with `templateId`, a saved template and
   * its backing space to edit; with neither, a new template with the default states.
   */
  spaceTemplate: { spaceId?: ID; name?: string; templateId?: ID };
  /** A list whose tasks are proposed, or, with `templateId`, a saved template and its tasks. */
  listTemplate: {
    name?: string;
    listId?: ID;
    project?: ID;
    templateId?: ID;
    tasks?: { id: ID; name: string }[];
  };
}

/** The active dialog and its payload, typed by the dialog. */
export type ModalState = {
  [T in ModalType]: { type: T; file?: ModalPayloads[T] };
}[ModalType];

/**
 * Whether the open dialog is one of `type`; its `file` is then typed as that dialog's payload
 * (`isModal(modal, 'task') ? modal.file : undefined`).
 */
export function isModal<T extends ModalType>(
  modal: ModalState | undefined,
  type: T,
): modal is Extract<ModalState, { type: T }> {
  return modal?.type === type;
}

function modalState(
  type?: ModalType | '',
  file?: ModalPayloads[ModalType],
): ModalState | undefined {
  // `SetModal` pairs each type with its own payload for every caller; this union of both
  // cannot see that pairing, so it is restated here once.
  return type ? ({ type, file } as ModalState) : undefined;
}

/** Opens a dialog with its payload, or closes the open one when called without a type. */
export interface SetModal {
  <T extends ModalType>(type: T, file?: ModalPayloads[T]): void;
  (type?: ''): void;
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

/** What the dashboard holds for the signed-in account and team. */
export interface DashboardSession {
  /** The chat open in the right slide panel. */
  chatId?: string;
  gallery?: GalleryState;
  modal?: ModalState;
  isSidebarActive: boolean;
  /** Current step of the first-run questionnaire. */
  step: number;
  /** The side panel shown instead of a chat. */
  slidebar?: 'calendar';
  /** A prompt to send to the AI once its chat opens, and that chat. */
  pendingAiMessage?: string;
  pendingAiChatId?: string;
  processingFolders: Readonly<Record<string, FolderAction>>;
}

export interface DashboardState extends DashboardSession {
  // This device's layout rather than the account's: kept across sign-outs.
  slidebarWidth: number;
  sidebarWidth: number;

  setChat: (chatId?: string) => void;
  setGallery: (fileId?: string, category?: string) => void;
  setGalleryCustom: (items: GalleryItem[], index?: number) => void;
  /** The one way to open (with a type) or close (without one) the application-wide dialog. */
  setModal: SetModal;
  setIsSidebarActive: (isActive: boolean) => void;
  setStep: (step: number) => void;
  /** The panel in the chat's place; screens use `useSetSlidebar`, which closes the thread. */
  setSlidebar: (slidebar?: 'calendar') => void;
  setSlidebarWidth: (width: number) => void;
  setSidebarWidth: (width: number) => void;
  setPendingAiMessage: (msg?: string, chatId?: string) => void;
  setFolderProcessing: (folderId: string, action?: FolderAction) => void;
}

type SessionKey = keyof DashboardSession;
// Every field named, the optional ones too (mapped over the key union, which makes each one
// required): a state merge keeps whatever is left out here.
type SessionDefaults = { [K in SessionKey]: DashboardSession[K] };

function sessionDefaults(): SessionDefaults {
  return {
    chatId: undefined,
    gallery: undefined,
    modal: undefined,
    isSidebarActive: true,
    step: 0,
    slidebar: undefined,
    pendingAiMessage: undefined,
    pendingAiChatId: undefined,
    processingFolders: {},
  };
}

export const useDashboardStore = create<DashboardState>()((set) => ({
  ...sessionDefaults(),
  slidebarWidth: readWidth(SLIDEBAR_WIDTH),
  sidebarWidth: readWidth(SIDEBAR_WIDTH),

  setChat: (chatId) => set(chatId ? { chatId, slidebar: undefined } : { chatId: undefined }),
  setGallery: (fileId, category) => set({ gallery: fileId ? { fileId, category } : undefined }),
  setGalleryCustom: (items, index = 0) =>
    set({ gallery: { customItems: items, customIndex: index } }),
  setModal: (type?: ModalType | '', file?: ModalPayloads[ModalType]) =>
    set({ modal: modalState(type, file) }),
  setIsSidebarActive: (isActive) => set({ isSidebarActive: isActive }),
  setStep: (step) => set({ step }),
  setSlidebar: (slidebar) =>
    set(slidebar ? { slidebar, chatId: undefined } : { slidebar: undefined }),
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

registerSessionReset(() => useDashboardStore.setState(sessionDefaults()));
