import { renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useColumnScrollPaging } from './use-column-scroll-paging';

let frames: Map<number, FrameRequestCallback>;
let nextFrame: number;

beforeEach(() => {
  frames = new Map();
  nextFrame = 1;
  vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => {
    frames.set(nextFrame, callback);
    return nextFrame++;
  });
  vi.stubGlobal('cancelAnimationFrame', (id: number) => frames.delete(id));
});
afterEach(() => vi.unstubAllGlobals());

function runFrame() {
  const due = [...frames.values()];
  frames.clear();
  for (const callback of due) callback(0);
}

/** A 600 px scroll area over 2000 px of cards, scrolled to `top`. */
function area(top: number) {
  const element = document.createElement('div');
  Object.defineProperties(element, {
    scrollHeight: { value: 2000 },
    clientHeight: { value: 600 },
    scrollTop: { value: top, writable: true },
  });
  return element;
}

function scrollTo(element: HTMLElement, top: number) {
  element.scrollTop = top;
  element.dispatchEvent(new Event('scroll'));
}

function mount(element: HTMLElement, enabled = true) {
  const loadMore = vi.fn();
  const hook = renderHook(
    ({ on }: { on: boolean }) =>
      useColumnScrollPaging({ targetRef: { current: element }, enabled: on, loadMore }),
    { initialProps: { on: enabled } },
  );
  return { loadMore, hook };
}

describe('useColumnScrollPaging', () => {
  it.each([
    ['more than 200 px left', 1100, 0],
    ['exactly 200 px left', 1200, 0],
    ['199 px left', 1201, 1],
    ['at the end', 1400, 1],
  ])('%s: %i page request(s)', (_case, top, calls) => {
    const element = area(0);
    const { loadMore } = mount(element);
    scrollTo(element, top);
    runFrame();
    expect(loadMore).toHaveBeenCalledTimes(calls);
  });

  it('checks once per frame however many scroll events it brings', () => {
    const element = area(0);
    const { loadMore } = mount(element);
    scrollTo(element, 1300);
    scrollTo(element, 1350);
    scrollTo(element, 1400);
    expect(frames.size).toBe(1);
    runFrame();
    expect(loadMore).toHaveBeenCalledTimes(1);
    scrollTo(element, 1400);
    runFrame();
    expect(loadMore).toHaveBeenCalledTimes(2);
  });

  it('does not listen while disabled, and stops a pending check when disabled', () => {
    const element = area(0);
    const { loadMore, hook } = mount(element, false);
    scrollTo(element, 1400);
    runFrame();
    expect(loadMore).not.toHaveBeenCalled();

    hook.rerender({ on: true });
    scrollTo(element, 1400);
    hook.rerender({ on: false });
    runFrame();
    expect(loadMore).not.toHaveBeenCalled();
  });
});
