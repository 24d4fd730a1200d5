import { createContext, createElement, useContext, type ReactNode } from 'react';
import { create, type StoreApi, type UseBoundStore } from 'zustand';
import { persist, type PersistStorage, type StorageValue } from 'zustand/middleware';
import type { ID } from '../../js/types';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { safeGetItem, safeRemoveItem, safeSetItem } from '../../utils/helpers/safe-storage';

export const TIMER_STORAGE_KEY = 'timer-storage';

/** The timed task as the stopwatch keeps it. */
export interface TimedTask {
  id: ID;
  name: string;
  color?: string | null;
}

export interface Stopwatch {
  activeTask: TimedTask | null;
  /** When the current running stretch began (ms since the epoch); null while paused or stopped. */
  startTime: number | null;
  /** Milliseconds of the finished stretches. */
  elapsedTime: number;
  isRunning: boolean;
  /** When this stopwatch first started: the start of the entry it becomes, kept across pauses. */
  firstStartTime: number | null;
  /** The client id of the entry this stopwatch becomes: every tab stopping it sends the same one. */
  entryId: string | null;
}

/** The entry a stopped stopwatch asks to have saved. */
export interface StopwatchEntry {
  id: string;
  taskId: ID;
  /** Whole seconds, above 0. */
  duration: number;
  /** ISO-8601 instant. */
  startTime: string;
}

/** Saves a stopwatch's entry; true once the service (or the draft holding it) has it. */
export type SaveStopwatchEntry = (entry: StopwatchEntry) => Promise<boolean>;

export interface TimerState extends Stopwatch {
  /** True while this tab waits for the entry of a stop to be saved. */
  isSaving: boolean;
  /**
   * Starts the stopwatch of `task`. The same task's stopwatch goes on (paused: it resumes);
   * another task's stopwatch is stopped and saved through `saveRunning` first, and when that
   * save fails it stays, paused, and nothing starts. Answers whether `task` is now timed.
   */
  startTimer: (task: TimedTask, saveRunning: SaveStopwatchEntry) => Promise<boolean>;
  pauseTimer: () => void;
  resumeTimer: () => void;
  /**
   * Pauses, saves the time through `save` and clears the stopwatch only once it is saved; a
   * failed save keeps it, paused, with its time. Answers whether nothing is left unsaved.
   */
  stopTimer: (save: SaveStopwatchEntry) => Promise<boolean>;
  /** Clears the stopwatch without saving it. */
  resetTimer: () => void;
}

export type TimerStore = UseBoundStore<StoreApi<TimerState>>;

const EMPTY: Stopwatch = {
  activeTask: null,
  startTime: null,
  elapsedTime: 0,
  isRunning: false,
  firstStartTime: null,
  entryId: null,
};

/** The stopwatch's time in milliseconds at `now`. */
export function stopwatchMs(watch: Stopwatch, now: number): number {
  const running = watch.isRunning && watch.startTime !== null ? now - watch.startTime : 0;
  return watch.elapsedTime + Math.max(0, running);
}

const finite = (value: unknown): number | null =>
  typeof value === 'number' && Number.isFinite(value) ? value : null;

/** A stored stopwatch as this client can use it; anything unreadable is no stopwatch. */
export function readStopwatch(value: unknown): Stopwatch {
  const state = (value ?? {}) as Record<string, unknown>;
  const task = state.activeTask as Record<string, unknown> | null | undefined;
  if (!task || typeof task.id !== 'string' || !task.id) return { ...EMPTY };
  const startTime = finite(state.startTime);
  const isRunning = state.isRunning === true && startTime !== null;
  return {
    activeTask: {
      id: task.id,
      name: typeof task.name === 'string' ? task.name : '',
      ...(typeof task.color === 'string' ? { color: task.color } : {}),
    },
    startTime: isRunning ? startTime : null,
    elapsedTime: Math.max(0, finite(state.elapsedTime) ?? 0),
    isRunning,
    firstStartTime: finite(state.firstStartTime) ?? startTime,
    entryId: typeof state.entryId === 'string' && state.entryId ? state.entryId : null,
  };
}

const storage: PersistStorage<Stopwatch> = {
  getItem: (name) => {
    const text = safeGetItem(name);
    if (!text) return null;
    try {
      const parsed = JSON.parse(text) as StorageValue<unknown>;
      return { state: readStopwatch(parsed?.state), version: 0 };
    } catch {
      return null;
    }
  },
  setItem: (name, value) => {
    safeSetItem(name, JSON.stringify(value));
  },
  removeItem: (name) => safeRemoveItem(name),
};

export interface TimerStoreOptions {
  /** Local-storage key; another one keeps a demo apart from the real stopwatch. */
  name?: string;
  now?: () => number;
  newId?: () => string;
}

export function createTimerStore({
  name = TIMER_STORAGE_KEY,
  now = Date.now,
  newId = generateCuid,
}: TimerStoreOptions = {}): TimerStore {
  // One stop at a time per stopwatch in this tab: a second click joins the first.
  const stopping = new Map<string, Promise<boolean>>();

  const store = create<TimerState>()(
    persist(
      (set, get) => {
        const pause = () => {
          const state = get();
          if (!state.activeTask || !state.isRunning) return;
          set({ elapsedTime: stopwatchMs(state, now()), startTime: null, isRunning: false });
        };

        const stop = async (save: SaveStopwatchEntry): Promise<boolean> => {
          if (!get().activeTask) return true;
          // A stopwatch stored before entries had ids gets one now, and keeps it.
          if (!get().entryId) set({ entryId: newId() });
          pause();
          const watch = get();
          const id = watch.entryId!;
          const duration = Math.floor(stopwatchMs(watch, now()) / 1000);
          const clearIfSame = () => {
            if (get().entryId === id) set({ ...EMPTY });
          };
          if (duration <= 0) {
            clearIfSame();
            return true;
          }
          const startedAt = watch.firstStartTime ?? now() - watch.elapsedTime;
          set({ isSaving: true });
          let saved = false;
          try {
            saved = await save({
              id,
              taskId: watch.activeTask!.id,
              duration,
              startTime: new Date(startedAt).toISOString(),
            });
          } catch {
            saved = false;
          }
          set({ isSaving: false });
          // Another tab may have stopped this stopwatch and started the next one meanwhile.
          if (saved) clearIfSame();
          return saved;
        };

        return {
          ...EMPTY,
          isSaving: false,
          startTimer: async (task, saveRunning) => {
            const current = get();
            if (current.activeTask?.id === task.id) {
              // Starting afresh would drop the paused time.
              if (!current.isRunning) get().resumeTimer();
              return true;
            }
            if (current.activeTask && !(await get().stopTimer(saveRunning))) return false;
            const at = now();
            set({
              activeTask: {
                id: task.id,
                name: task.name,
                ...(task.color ? { color: task.color } : {}),
              },
              startTime: at,
              elapsedTime: 0,
              isRunning: true,
              firstStartTime: at,
              entryId: newId(),
            });
            return true;
          },
          pauseTimer: pause,
          resumeTimer: () => {
            const state = get();
            if (!state.activeTask || state.isRunning) return;
            set({ startTime: now(), isRunning: true });
          },
          stopTimer: (save) => {
            const key = get().entryId ?? '';
            const pending = stopping.get(key);
            if (pending) return pending;
            const run = stop(save).finally(() => stopping.delete(key));
            stopping.set(key, run);
            return run;
          },
          resetTimer: () => set({ ...EMPTY }),
        };
      },
      {
        name,
        version: 0,
        storage,
        partialize: (state): Stopwatch => ({
          activeTask: state.activeTask,
          startTime: state.startTime,
          elapsedTime: state.elapsedTime,
          isRunning: state.isRunning,
          firstStartTime: state.firstStartTime,
          entryId: state.entryId,
        }),
      },
    ),
  );

  // Every tab shows and stops the same stopwatch: a change made in another one is read back.
  if (typeof window !== 'undefined') {
    window.addEventListener('storage', (event) => {
      if (event.key !== null && event.key !== name) return;
      if (event.key === name && event.newValue === null) store.setState({ ...EMPTY });
      else void store.persist.rehydrate();
    });
  }
  return store;
}

export const useTimerStore = createTimerStore();

const TimerStoreContext = createContext<TimerStore>(useTimerStore);

/** Gives the tree below another stopwatch than the application's (a demo, a test). */
export function TimerStoreProvider({
  store,
  children,
}: {
  store: TimerStore;
  children: ReactNode;
}) {
  return createElement(TimerStoreContext.Provider, { value: store }, children);
}

/** The stopwatch store of this part of the tree. */
export function useTimerStoreApi(): TimerStore {
  return useContext(TimerStoreContext);
}
