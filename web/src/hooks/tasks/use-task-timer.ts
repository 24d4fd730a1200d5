import { useCallback, useEffect, useState } from 'react';
import { useShallow } from 'zustand/react/shallow';
import {
  stopwatchMs,
  useTimerStoreApi,
  type SaveStopwatchEntry,
  type Stopwatch,
  type TimedTask,
} from '../../components/stores/use-timer-store';
import { useAddTimeEntry } from './use-add-time-entry';

export interface TaskTimerState extends Omit<Stopwatch, 'entryId'> {
  /** The stopwatch's whole seconds, refreshed every second while it runs. */
  seconds: number;
  isSaving: boolean;
  /** Starts the task's stopwatch; another task's is saved through the service first. */
  start: (task: TimedTask) => Promise<boolean>;
  pause: () => void;
  resume: () => void;
  /**
   * Saves the stopwatch's time, through the service unless `save` says otherwise (the task
   * dialog keeps its entries itself), and clears it once saved.
   */
  stop: (save?: SaveStopwatchEntry) => Promise<boolean>;
}

/** The current time, refreshed every second while `ticking`. */
function useNow(ticking: boolean): number {
  const [now, setNow] = useState(Date.now);
  useEffect(() => {
    if (!ticking) return undefined;
    const timer = setInterval(() => setNow(Date.now()), 1000);
    return () => clearInterval(timer);
  }, [ticking]);
  return now;
}

/** The application's one stopwatch, with its saves wired to the time-entry hook. */
export function useTaskTimer(): TaskTimerState {
  const store = useTimerStoreApi();
  const watch = store(
    useShallow((s) => ({
      activeTask: s.activeTask,
      startTime: s.startTime,
      elapsedTime: s.elapsedTime,
      isRunning: s.isRunning,
      firstStartTime: s.firstStartTime,
      isSaving: s.isSaving,
    })),
  );
  const now = useNow(watch.isRunning);
  const { addTimeEntry } = useAddTimeEntry();

  const saveThroughService = useCallback<SaveStopwatchEntry>(
    async (entry) =>
      (await addTimeEntry(entry.taskId, entry.duration, null, entry.startTime, entry.id)).ok,
    [addTimeEntry],
  );

  const start = useCallback(
    (task: TimedTask) => store.getState().startTimer(task, saveThroughService),
    [saveThroughService, store],
  );
  const pause = useCallback(() => store.getState().pauseTimer(), [store]);
  const resume = useCallback(() => store.getState().resumeTimer(), [store]);
  const stop = useCallback(
    (save?: SaveStopwatchEntry) => store.getState().stopTimer(save ?? saveThroughService),
    [saveThroughService, store],
  );

  // The tick may be older than a stretch that began since: such a stretch counts from zero.
  const seconds = Math.floor(
    stopwatchMs({ ...watch, entryId: null }, Math.max(now, watch.startTime ?? 0)) / 1000,
  );
  return { ...watch, seconds, start, pause, resume, stop };
}
