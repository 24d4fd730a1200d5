import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  TIMER_STORAGE_KEY,
  createTimerStore,
  stopwatchMs,
  type SaveStopwatchEntry,
  type StopwatchEntry,
  type TimerStore,
} from './use-timer-store';

const T0 = Date.UTC(2026, 11, 27, 9, 0, 0);
const DESIGN = { id: 'task-design', name: 'Design', color: '#abcdef' };
const REVIEW = { id: 'task-review', name: 'Review' };

let ids = 0;
const newId = () => `entry-${String(++ids).padStart(4, '0')}`;
const makeStore = () => createTimerStore({ newId });

/** A save that records its entries and answers `answers` in turn (then true). */
function recorder(...answers: boolean[]) {
  const saved: StopwatchEntry[] = [];
  const save = vi.fn<SaveStopwatchEntry>((entry) => {
    saved.push(entry);
    return Promise.resolve(answers.shift() ?? true);
  });
  return { saved, save };
}

const seconds = (store: TimerStore) => Math.floor(stopwatchMs(store.getState(), Date.now()) / 1000);
const stored = () => JSON.parse(localStorage.getItem(TIMER_STORAGE_KEY) ?? 'null') as unknown;

/** What a browser does in every other tab after one tab wrote the stopwatch. */
function tellOtherTabs() {
  window.dispatchEvent(
    new StorageEvent('storage', {
      key: TIMER_STORAGE_KEY,
      newValue: localStorage.getItem(TIMER_STORAGE_KEY),
    }),
  );
}

beforeEach(() => {
  ids = 0;
  localStorage.clear();
  vi.useFakeTimers();
  vi.setSystemTime(T0);
});
afterEach(() => vi.useRealTimers());

describe('the stopwatch', () => {
  it('is stored in the stored format and survives a reload, counting the time in between', async () => {
    const store = makeStore();
    await store.getState().startTimer(DESIGN, recorder().save);
    vi.advanceTimersByTime(30_000);
    expect(stored()).toEqual({
      state: {
        activeTask: DESIGN,
        startTime: T0,
        elapsedTime: 0,
        isRunning: true,
        firstStartTime: T0,
        entryId: 'entry-0001',
      },
      version: 0,
    });
    // The application was closed for a minute.
    vi.advanceTimersByTime(60_000);
    const reloaded = makeStore();
    expect(reloaded.getState()).toMatchObject({ activeTask: DESIGN, isRunning: true });
    expect(seconds(reloaded)).toBe(90);
  });

  it('pauses and resumes, counting only the running stretches, and keeps the first start', async () => {
    const store = makeStore();
    const { saved, save } = recorder();
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(40_000);
    store.getState().pauseTimer();
    vi.advanceTimersByTime(600_000);
    expect(seconds(store)).toBe(40);
    expect(makeStore().getState()).toMatchObject({
      isRunning: false,
      startTime: null,
      elapsedTime: 40_000,
    });
    store.getState().resumeTimer();
    vi.advanceTimersByTime(20_000);
    expect(seconds(store)).toBe(60);
    expect(await store.getState().stopTimer(save)).toBe(true);
    expect(saved).toEqual([
      { id: 'entry-0001', taskId: DESIGN.id, duration: 60, startTime: new Date(T0).toISOString() },
    ]);
    expect(store.getState()).toMatchObject({ activeTask: null, elapsedTime: 0, entryId: null });
  });

  it('saves a paused stopwatch with its accumulated seconds and its first start', async () => {
    const store = makeStore();
    const { saved, save } = recorder();
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(90_400);
    store.getState().pauseTimer();
    vi.advanceTimersByTime(3_600_000);
    await store.getState().stopTimer(save);
    expect(saved).toEqual([
      expect.objectContaining({ duration: 90, startTime: new Date(T0).toISOString() }),
    ]);
    expect(store.getState().activeTask).toBeNull();
  });

  it('keeps the stopwatch, paused with its time, when the save fails, and saves it later', async () => {
    const store = makeStore();
    const { saved, save } = recorder(false);
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(75_000);
    expect(await store.getState().stopTimer(save)).toBe(false);
    vi.advanceTimersByTime(10_000);
    expect(store.getState()).toMatchObject({
      activeTask: DESIGN,
      isRunning: false,
      isSaving: false,
    });
    expect(seconds(store)).toBe(75);
    // Kept across a reload too.
    expect(seconds(makeStore())).toBe(75);
    expect(await store.getState().stopTimer(save)).toBe(true);
    expect(saved.map((e) => [e.id, e.duration])).toEqual([
      ['entry-0001', 75],
      ['entry-0001', 75],
    ]);
    expect(store.getState().activeTask).toBeNull();
  });

  it('keeps the stopwatch when the save throws', async () => {
    const store = makeStore();
    await store.getState().startTimer(DESIGN, recorder().save);
    vi.advanceTimersByTime(5_000);
    expect(await store.getState().stopTimer(() => Promise.reject(new Error('offline')))).toBe(
      false,
    );
    expect(store.getState()).toMatchObject({ activeTask: DESIGN, elapsedTime: 5_000 });
  });

  it('clears a stopwatch of no whole second without saving anything', async () => {
    const store = makeStore();
    const { saved, save } = recorder();
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(999);
    expect(await store.getState().stopTimer(save)).toBe(true);
    expect(saved).toEqual([]);
    expect(store.getState().activeTask).toBeNull();
  });

  it('sends one save for a double click on Stop', async () => {
    const store = makeStore();
    let finish: (ok: boolean) => void = () => undefined;
    const save = vi.fn<SaveStopwatchEntry>(() => new Promise((resolve) => (finish = resolve)));
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(5_000);
    const first = store.getState().stopTimer(save);
    const second = store.getState().stopTimer(save);
    expect(store.getState().isSaving).toBe(true);
    finish(true);
    expect(await Promise.all([first, second])).toEqual([true, true]);
    expect(save).toHaveBeenCalledTimes(1);
  });
});

describe('starting the stopwatch of another task', () => {
  it('saves the running stopwatch first, then times the other task from zero', async () => {
    const store = makeStore();
    const { saved, save } = recorder();
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(120_000);
    expect(await store.getState().startTimer(REVIEW, save)).toBe(true);
    expect(saved).toEqual([
      { id: 'entry-0001', taskId: DESIGN.id, duration: 120, startTime: new Date(T0).toISOString() },
    ]);
    expect(store.getState()).toMatchObject({
      activeTask: REVIEW,
      isRunning: true,
      elapsedTime: 0,
      entryId: 'entry-0002',
      firstStartTime: T0 + 120_000,
    });
  });

  it('starts nothing and keeps the first stopwatch, paused, when its save fails', async () => {
    const store = makeStore();
    const { save } = recorder(false);
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(120_000);
    expect(await store.getState().startTimer(REVIEW, save)).toBe(false);
    expect(store.getState()).toMatchObject({
      activeTask: DESIGN,
      isRunning: false,
      elapsedTime: 120_000,
    });
  });

  it("resumes, not restarts, the same task's paused stopwatch", async () => {
    const store = makeStore();
    const { save } = recorder();
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(30_000);
    store.getState().pauseTimer();
    await store.getState().startTimer(DESIGN, save);
    vi.advanceTimersByTime(30_000);
    expect(seconds(store)).toBe(60);
    expect(store.getState().entryId).toBe('entry-0001');
    expect(save).not.toHaveBeenCalled();
  });
});

describe('two tabs', () => {
  it('share one stopwatch: a pause, resume or stop in one shows in the other', async () => {
    const left = makeStore();
    const right = makeStore();
    await left.getState().startTimer(DESIGN, recorder().save);
    tellOtherTabs();
    expect(right.getState()).toMatchObject({ activeTask: DESIGN, isRunning: true });
    vi.advanceTimersByTime(10_000);
    right.getState().pauseTimer();
    tellOtherTabs();
    expect(left.getState()).toMatchObject({ isRunning: false, elapsedTime: 10_000 });
    await left.getState().stopTimer(recorder().save);
    tellOtherTabs();
    expect(right.getState().activeTask).toBeNull();
  });

  it('never save the same time twice: after one tab stopped it, the other has nothing to stop', async () => {
    const left = makeStore();
    const { saved, save } = recorder();
    await left.getState().startTimer(DESIGN, save);
    // The second tab opens on the running stopwatch.
    const right = makeStore();
    expect(right.getState().activeTask).toEqual(DESIGN);
    vi.advanceTimersByTime(60_000);
    await left.getState().stopTimer(save);
    tellOtherTabs();
    expect(await right.getState().stopTimer(save)).toBe(true);
    expect(saved).toHaveLength(1);
  });

  it('send one entry id when both stop at once, so the service keeps it once', async () => {
    const left = makeStore();
    const right = makeStore();
    await left.getState().startTimer(DESIGN, recorder().save);
    tellOtherTabs();
    vi.advanceTimersByTime(60_000);
    // Both clicks come before either tab hears of the other's.
    const { saved, save } = recorder();
    await Promise.all([left.getState().stopTimer(save), right.getState().stopTimer(save)]);
    expect(saved.map((e) => e.id)).toEqual(['entry-0001', 'entry-0001']);
  });

  it("forget the stopwatch when another tab's storage loses it", async () => {
    const left = makeStore();
    await left.getState().startTimer(DESIGN, recorder().save);
    localStorage.removeItem(TIMER_STORAGE_KEY);
    window.dispatchEvent(new StorageEvent('storage', { key: TIMER_STORAGE_KEY, newValue: null }));
    expect(left.getState().activeTask).toBeNull();
  });
});

describe('a stored value', () => {
  it.each<[string, string]>([
    ['not JSON', '{'],
    ['no task', JSON.stringify({ state: { activeTask: null, elapsedTime: 5 }, version: 0 })],
    ['a task without id', JSON.stringify({ state: { activeTask: { name: 'x' } }, version: 0 })],
  ])('that is %s reads as no stopwatch', (_name, text) => {
    localStorage.setItem(TIMER_STORAGE_KEY, text);
    expect(makeStore().getState()).toMatchObject({
      activeTask: null,
      elapsedTime: 0,
      isRunning: false,
    });
  });

  it('without entry id or first start, as an older client stored it, is still saved whole', async () => {
    localStorage.setItem(
      TIMER_STORAGE_KEY,
      JSON.stringify({
        state: {
          activeTask: { id: 't9', name: 'Old' },
          startTime: T0 - 30_000,
          elapsedTime: 15_000,
          isRunning: true,
        },
        version: 0,
      }),
    );
    const store = makeStore();
    const { saved, save } = recorder();
    await store.getState().stopTimer(save);
    expect(saved).toEqual([
      {
        id: 'entry-0001',
        taskId: 't9',
        duration: 45,
        startTime: new Date(T0 - 30_000).toISOString(),
      },
    ]);
  });
});
