import { act, renderHook } from '@testing-library/react';
import type { PointerEvent as ReactPointerEvent } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useResize } from './use-resize';

describe('useResize', () => {
  let frames: FrameRequestCallback[];
  beforeEach(() => {
    frames = [];
    vi.stubGlobal('requestAnimationFrame', (cb: FrameRequestCallback) => frames.push(cb));
    vi.stubGlobal('cancelAnimationFrame', (id: number) => {
      frames[id - 1] = () => {};
    });
  });
  afterEach(() => vi.unstubAllGlobals());

  function panelAt(left: number): HTMLElement {
    const panel = document.createElement('div');
    panel.getBoundingClientRect = () => ({ left }) as DOMRect;
    return panel;
  }

  const down = (clientX: number) =>
    ({ clientX, preventDefault: () => {} }) as unknown as ReactPointerEvent<HTMLElement>;

  it('hands on one width per animation frame, measured from the panel edge', () => {
    const onWidth = vi.fn();
    const { result } = renderHook(() => useResize(onWidth));
    act(() => result.current.start(down(330), panelAt(62)));
    expect(result.current.resizing).toBe(true);
    expect(document.body.style.cursor).toBe('col-resize');
    expect(document.body.style.userSelect).toBe('none');
    for (const x of [340, 350, 362])
      window.dispatchEvent(new MouseEvent('pointermove', { clientX: x }));
    expect(frames).toHaveLength(1);
    expect(onWidth).not.toHaveBeenCalled();
    frames[0]!(0);
    expect(onWidth.mock.calls).toEqual([[300]]);
    window.dispatchEvent(new MouseEvent('pointermove', { clientX: 400 }));
    act(() => {
      window.dispatchEvent(new MouseEvent('pointerup'));
    });
    // The last position is not lost when the drag ends before its frame.
    expect(onWidth.mock.calls).toEqual([[300], [338]]);
    expect(result.current.resizing).toBe(false);
    expect(document.body.style.cursor).toBe('');
    window.dispatchEvent(new MouseEvent('pointermove', { clientX: 500 }));
    expect(frames).toHaveLength(2);
  });
});
