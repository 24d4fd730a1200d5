import {
  SCRAMBLE_FRAMES,
  SCRAMBLE_FRAME_MS,
  lerpColor,
  morphEasing,
  scrambleFrame,
} from './animation';
import { interpolateShapes } from './geometry';
import type { IconState } from './icons';

/** What the loop changes on screen; the component implements it on its SVG and label. */
export interface SplashView {
  setOverlay(opacity: number, durationMs: number): void;
  setShapesVisible(opacity: number, durationMs: number): void;
  setShapes(accent: string, main: string): void;
  setFills(accent: string, main: string): void;
  setLabel(text: string, color: string): void;
  setDetails(state: IconState | null, opacity: number, durationMs: number): void;
}

export interface SplashLoopOptions {
  states: readonly IconState[];
  textColor: string;
  random?: () => number;
}

const LOGO_HOLD_MS = 1000;
const STATE_HOLD_MS = 600;
const DETAILS_OUT_MS = 60;
const MORPH_MS = 350;
const OVERLAY_MS = 200;
const DETAILS_IN_MS = 100;

class Stopped extends Error {}

const accentOf = (state: IconState) => state.accentFill ?? state.color;
const mainOf = (state: IconState) => state.mainFill ?? state.color;

/** Runs the morph loop until the returned function is called; afterwards nothing is updated. */
export function startSplashLoop(view: SplashView, options: SplashLoopOptions): () => void {
  const { states, textColor } = options;
  const random = options.random ?? Math.random;
  let stopped = false;
  const timers = new Set<ReturnType<typeof setTimeout>>();
  const frames = new Set<number>();
  const wakers = new Set<() => void>();

  const wait = (ms: number) =>
    new Promise<void>((resolve, reject) => {
      if (stopped) return reject(new Stopped());
      const wake = () => reject(new Stopped());
      wakers.add(wake);
      const id = setTimeout(() => {
        timers.delete(id);
        wakers.delete(wake);
        resolve();
      }, ms);
      timers.add(id);
    });

  const nextFrame = () =>
    new Promise<number>((resolve, reject) => {
      if (stopped) return reject(new Stopped());
      const wake = () => reject(new Stopped());
      wakers.add(wake);
      const id = requestAnimationFrame((time) => {
        frames.delete(id);
        wakers.delete(wake);
        resolve(time);
      });
      frames.add(id);
    });

  async function morph(from: IconState, to: IconState) {
    const accent = interpolateShapes(from.accent, to.accent);
    const main = interpolateShapes(from.main, to.main);
    const start = await nextFrame();
    for (let now = start; ; now = await nextFrame()) {
      const linear = Math.min(1, (now - start) / MORPH_MS);
      const t = morphEasing(linear);
      view.setShapes(accent(t), main(t));
      view.setFills(
        lerpColor(accentOf(from), accentOf(to), t),
        lerpColor(mainOf(from), mainOf(to), t),
      );
      if (linear >= 1) return;
    }
  }

  async function scramble(to: IconState) {
    const color = to.isLogo ? textColor : to.color;
    for (let frame = 1; frame <= SCRAMBLE_FRAMES; frame++) {
      await wait(SCRAMBLE_FRAME_MS);
      view.setLabel(
        frame === SCRAMBLE_FRAMES ? to.label : scrambleFrame(to.label, frame, random),
        color,
      );
    }
  }

  async function run() {
    const first = states[0]!;
    const initial = interpolateShapes(first.accent, first.main);
    view.setShapes(initial(0), initial(1));
    view.setFills(accentOf(first), mainOf(first));
    for (let i = 0; ; i = (i + 1) % states.length) {
      const current = states[i]!;
      const next = states[(i + 1) % states.length]!;
      if (current.isLogo) {
        view.setOverlay(1, 0);
        view.setShapesVisible(0, 0);
        view.setLabel(current.label, textColor);
      }
      await wait(current.isLogo ? LOGO_HOLD_MS : STATE_HOLD_MS);
      if (current.details) {
        view.setDetails(current, 0, DETAILS_OUT_MS);
        await wait(DETAILS_OUT_MS);
      }
      view.setDetails(null, 0, 0);
      view.setLabel(current.label, next.isLogo ? textColor : next.color);
      if (current.isLogo) {
        view.setOverlay(0, OVERLAY_MS);
        view.setShapesVisible(1, OVERLAY_MS);
      } else if (next.isLogo) {
        view.setOverlay(1, OVERLAY_MS);
        view.setShapesVisible(0, OVERLAY_MS);
      }
      await Promise.all([morph(current, next), scramble(next)]);
      view.setFills(accentOf(next), mainOf(next));
      if (next.details) {
        view.setDetails(next, 0, 0);
        view.setDetails(next, 1, DETAILS_IN_MS);
      }
    }
  }

  run().catch((error: unknown) => {
    if (!(error instanceof Stopped)) console.error('Boot splash animation failed:', error);
  });

  return () => {
    stopped = true;
    for (const id of timers) clearTimeout(id);
    for (const id of frames) cancelAnimationFrame(id);
    timers.clear();
    frames.clear();
    for (const wake of wakers) wake();
    wakers.clear();
  };
}
