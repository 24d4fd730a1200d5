// What the pages measure with: marks, "painted" (the next animation frame, then a task after
// that frame's paint), the long-frame observers, and a drag driven from inside the page with
// one pointer move per animation frame.
import type { DragFigures } from './protocol';
import { median } from './stats';

const ITEM = 'data-item-id';
const COLUMN = 'data-column-id';

export function nextFrame(): Promise<number> {
  return new Promise((resolve) => requestAnimationFrame(resolve));
}

/** The time just after the paint of the frame that follows now. */
export function painted(): Promise<number> {
  return new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0)),
  );
}

/** Resolves in the page's next idle period: the work that its last paint set off is done. */
export function idle(timeoutMs = 2_000): Promise<void> {
  return new Promise((resolve) => requestIdleCallback(() => resolve(), { timeout: timeoutMs }));
}

/** Resolves at the first change of the document after which `ready` holds. */
export function whenDocument(ready: () => boolean, timeoutMs = 20_000): Promise<void> {
  return new Promise((resolve, reject) => {
    const observer = new MutationObserver(() => {
      if (!ready()) return;
      finish();
      resolve();
    });
    const timer = setTimeout(() => {
      finish();
      reject(new Error(`the page did not get ready within ${timeoutMs} ms`));
    }, timeoutMs);
    const finish = () => {
      observer.disconnect();
      clearTimeout(timer);
    };
    observer.observe(document.body, { childList: true, subtree: true });
  });
}

/** Whether each column shows its first tasks. */
export function columnsShow(firstIds: ReadonlyMap<string, readonly string[]>): () => boolean {
  return () => {
    for (const [column, ids] of firstIds) {
      const element = document.querySelector(`[${COLUMN}="${column}"]`);
      if (!element) return false;
      for (const id of ids) if (!element.querySelector(`[${ITEM}="${id}"]`)) return false;
    }
    return true;
  };
}

/** The horizontal offset of a CSS transform, in pixels; none without a translation. */
export function translateX(transform: string): number | undefined {
  const match = /translate(?:3d|X)?\(\s*(-?\d+(?:\.\d+)?)px/.exec(transform);
  return match ? Number(match[1]) : undefined;
}

/** The positioned copy of an item that follows the pointer: outside every column, fixed. */
export function movedCopy(id: string): HTMLElement | null {
  for (const element of document.querySelectorAll<HTMLElement>(`[${ITEM}="${id}"]`)) {
    if (element.closest(`[${COLUMN}]`)) continue;
    for (let at: HTMLElement | null = element; at; at = at.parentElement) {
      if (at.style.position === 'fixed') return at;
    }
  }
  return null;
}

export interface LongFrames {
  /** Durations of the entries that started within the span, in ms. */
  take: (from: number, to: number) => { frames: number[]; tasks: number[] };
}

/** Collects long animation frames and long tasks from now on. */
export function observeLongFrames(): LongFrames {
  const frames: PerformanceEntry[] = [];
  const tasks: PerformanceEntry[] = [];
  const supported = PerformanceObserver.supportedEntryTypes;
  const watch = (type: string, into: PerformanceEntry[]) => {
    if (!supported.includes(type)) throw new Error(`this browser reports no ${type} entries`);
    new PerformanceObserver((list) => into.push(...list.getEntries())).observe({ type });
  };
  watch('long-animation-frame', frames);
  watch('longtask', tasks);
  const within = (entries: PerformanceEntry[], from: number, to: number) =>
    entries.filter((e) => e.startTime >= from && e.startTime <= to).map((e) => e.duration);
  return {
    take: (from, to) => ({ frames: within(frames, from, to), tasks: within(tasks, from, to) }),
  };
}

export interface Point {
  x: number;
  y: number;
}

export interface DragPlan {
  /** The item pressed, by its id. */
  id: string;
  /** The column it is let go over. */
  targetColumn: string;
  from: Point;
  to: Point;
  /** The travel of the activating move, past the drag library's 5 px. */
  activation: number;
  moves: number;
  long: LongFrames;
  /**
   * How long the moves may take: past it the pointer jumps to the end of its path in one
   * move, so that a page that takes a long time per frame still ends in a few seconds.
   */
  movesWithinMs?: number;
  /** How long to wait for an effect before calling it lost. */
  timeoutMs?: number;
}

interface Watch {
  holds: () => boolean;
  at: number;
  /** When the frame that painted the effect was over. */
  painted?: number;
  seen: boolean;
}

function dispatch(type: string, point: Point, buttons: number): void {
  // The element under the pointer, as the browser's own event would be aimed.
  const target = document.elementFromPoint(point.x, point.y) ?? document.body;
  target.dispatchEvent(
    new PointerEvent(type, {
      bubbles: true,
      cancelable: true,
      composed: true,
      clientX: point.x,
      clientY: point.y,
      pointerId: 1,
      pointerType: 'mouse',
      isPrimary: true,
      button: 0,
      buttons,
    }),
  );
}

/** Calls `step` at the start of each animation frame until it answers false. */
function eachFrame(step: (time: number) => boolean): Promise<void> {
  return new Promise((resolve) => {
    const tick = (time: number) => {
      if (step(time)) requestAnimationFrame(tick);
      else resolve();
    };
    requestAnimationFrame(tick);
  });
}

/**
 * Presses the item, drags it to `to` with one move at the start of each animation frame (as
 * the browser delivers pointer input) and lets it go. An effect is painted by the frame at
 * whose start it is found, or by the frame of its event when it is there right after the
 * event; a task posted from that frame stamps the end of its paint.
 */
export async function dragAcross(plan: DragPlan): Promise<DragFigures> {
  const { id, from, to, activation, moves, movesWithinMs = 5000, timeoutMs = 20_000 } = plan;
  await nextFrame();
  await nextFrame();
  const watches: Watch[] = [];
  const frameTimes: number[] = [];
  let frame = 0;
  let copy: HTMLElement | null = null;
  const copyX = (): number | undefined => {
    if (!copy?.isConnected) copy = movedCopy(id);
    return copy ? translateX(copy.style.transform) : undefined;
  };
  const check = () => {
    for (const watch of watches) {
      if (watch.seen || !watch.holds()) continue;
      watch.seen = true;
      setTimeout(() => (watch.painted = performance.now()), 0);
    }
  };
  const watch = (holds: () => boolean): Watch => {
    const entry: Watch = { holds, at: performance.now(), seen: false };
    watches.push(entry);
    return entry;
  };
  const newFrame = (time: number) => {
    frame += 1;
    frameTimes.push(time);
    check();
  };
  const path: Point[] = [];
  for (let i = 1; i <= moves; i += 1) {
    path.push({
      x: from.x + activation + ((to.x - from.x - activation) * i) / moves,
      y: from.y + ((to.y - from.y) * i) / moves,
    });
  }

  const started = performance.now();
  const pickUp = watch(() => false);
  const moved: { index: number; watch: Watch }[] = [];
  let next = 0;
  await eachFrame((time) => {
    newFrame(time);
    if (frame === 1) {
      pickUp.at = performance.now();
      pickUp.holds = () => movedCopy(id) !== null;
      dispatch('pointerdown', from, 1);
      dispatch('pointermove', { x: from.x + activation, y: from.y }, 1);
    } else if (next < moves) {
      if (performance.now() - started > movesWithinMs) next = moves - 1;
      const index = next;
      const expected = path[index]!.x - from.x;
      moved.push({ index, watch: watch(() => (copyX() ?? -Infinity) >= expected - 0.5) });
      dispatch('pointermove', path[index]!, 1);
      next += 1;
    } else {
      return (
        watches.some((w) => !w.seen) && performance.now() - started < movesWithinMs + timeoutMs
      );
    }
    queueMicrotask(check);
    return true;
  });
  const lastX = copyX();
  const travelled = path[moves - 1]!.x - from.x;
  if (lastX === undefined || Math.abs(lastX - travelled) > 1) {
    throw new Error(`the dragged copy is at ${lastX} px, not at the pointer's ${travelled} px`);
  }

  // The drop: the card in its new column.
  const end = path[moves - 1]!;
  let drop: Watch | undefined;
  await eachFrame((time) => {
    newFrame(time);
    if (!drop) {
      drop = watch(() =>
        Boolean(document.querySelector(`[${COLUMN}="${plan.targetColumn}"] [${ITEM}="${id}"]`)),
      );
      dispatch('pointerup', end, 0);
      queueMicrotask(check);
    }
    return !drop.seen && performance.now() - drop.at < timeoutMs;
  });
  // Let the stamping tasks run.
  await painted();
  const finished = performance.now();
  if (!pickUp.painted) throw new Error('no copy of the card followed the pointer');
  if (!drop?.painted) {
    throw new Error('the card was not shown in its new column after the drop');
  }
  const long = plan.long.take(started, finished);
  const intervals = frameTimes.slice(1).map((t, i) => t - frameTimes[i]!);
  return {
    pickUpMs: pickUp.painted - pickUp.at,
    moves: moved.map(({ index, watch: w }) => ({
      index,
      lagMs: w.painted === undefined ? Infinity : w.painted - w.at,
    })),
    planned: moves,
    frameMs: median(intervals),
    longFramesMs: long.frames,
    longTasksMs: long.tasks,
    dropMs: drop.painted - drop.at,
  };
}
