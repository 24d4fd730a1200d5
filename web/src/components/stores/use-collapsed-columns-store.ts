import { create } from 'zustand';
import { persist, type PersistStorage, type StorageValue } from 'zustand/middleware';
import type { ID } from '../../js/types';
import { safeGetItem, safeRemoveItem, safeSetItem } from '../../utils/helpers/safe-storage';
import { registerSessionReset } from './session-reset';

export const COLLAPSED_COLUMNS_KEY = 'collapsed-columns-storage';

/** The key of the board of all spaces. */
export const PERSONAL_BOARD = 'personal';

export interface CollapsedColumnsState {
  /** Space id (or "personal") → the ids of its hidden columns. */
  collapsedByProject: Record<string, Set<ID>>;
  isCollapsed: (space: string, column: ID) => boolean;
  toggleCollapsed: (space: string, column: ID) => void;
  setCollapsed: (space: string, column: ID, collapsed: boolean) => void;
}

type Persisted = Pick<CollapsedColumnsState, 'collapsedByProject'>;

// On disk the sets are arrays: `{"state":{"collapsedByProject":{"<space>":["<column>"]}},"version":0}`.
const storage: PersistStorage<Persisted> = {
  getItem: (name) => {
    const text = safeGetItem(name);
    if (!text) return null;
    try {
      const parsed = JSON.parse(text) as StorageValue<{ collapsedByProject?: unknown }>;
      const stored = parsed?.state?.collapsedByProject;
      const collapsedByProject: Record<string, Set<ID>> = {};
      if (stored && typeof stored === 'object') {
        for (const [space, ids] of Object.entries(stored as Record<string, unknown>)) {
          if (Array.isArray(ids))
            collapsedByProject[space] = new Set(ids.filter((id) => typeof id === 'string'));
        }
      }
      return { state: { collapsedByProject }, version: parsed.version ?? 0 };
    } catch {
      return null;
    }
  },
  setItem: (name, value) => {
    const collapsedByProject = Object.fromEntries(
      Object.entries(value.state.collapsedByProject).map(([space, ids]) => [space, [...ids]]),
    );
    safeSetItem(name, JSON.stringify({ state: { collapsedByProject }, version: value.version }));
  },
  removeItem: (name) => safeRemoveItem(name),
};

export const useCollapsedColumnsStore = create<CollapsedColumnsState>()(
  persist(
    (set, get) => ({
      collapsedByProject: {},
      isCollapsed: (space, column) => get().collapsedByProject[space]?.has(column) ?? false,
      toggleCollapsed: (space, column) =>
        get().setCollapsed(space, column, !get().isCollapsed(space, column)),
      setCollapsed: (space, column, collapsed) => {
        const current = get().collapsedByProject[space] ?? new Set<ID>();
        if (current.has(column) === collapsed) return;
        const next = new Set(current);
        if (collapsed) next.add(column);
        else next.delete(column);
        set({ collapsedByProject: { ...get().collapsedByProject, [space]: next } });
      },
    }),
    {
      name: COLLAPSED_COLUMNS_KEY,
      version: 0,
      storage,
      partialize: (state) => ({ collapsedByProject: state.collapsedByProject }),
    },
  ),
);

registerSessionReset(() => {
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
  safeRemoveItem(COLLAPSED_COLUMNS_KEY);
});
