import { useCallback, useEffect, useRef, useState } from 'react';

/**
 * Dragging the panel's edge: the width follows the pointer less the panel's left edge, handed
 * on at most once per animation frame; during the drag the page shows a column cursor and no
 * text is selected.
 */
export function useResize(onWidth: (width: number) => void) {
  const [resizing, setResizing] = useState(false);
  const frame = useRef<number | undefined>(undefined);
  const latest = useRef(0);
  const stop = useRef<(() => void) | undefined>(undefined);

  useEffect(() => () => stop.current?.(), []);

  const start = useCallback(
    (event: React.PointerEvent<HTMLElement>, panel: HTMLElement | null) => {
      if (!panel) return;
      event.preventDefault();
      const left = panel.getBoundingClientRect().left;
      const body = document.body.style;
      const previous = { cursor: body.cursor, userSelect: body.userSelect };
      body.cursor = 'col-resize';
      body.userSelect = 'none';
      setResizing(true);
      const move = (e: PointerEvent) => {
        latest.current = e.clientX - left;
        if (frame.current !== undefined) return;
        frame.current = requestAnimationFrame(() => {
          frame.current = undefined;
          onWidth(latest.current);
        });
      };
      const end = () => {
        window.removeEventListener('pointermove', move);
        window.removeEventListener('pointerup', end);
        window.removeEventListener('pointercancel', end);
        if (frame.current !== undefined) {
          cancelAnimationFrame(frame.current);
          frame.current = undefined;
          onWidth(latest.current);
        }
        body.cursor = previous.cursor;
        body.userSelect = previous.userSelect;
        stop.current = undefined;
        setResizing(false);
      };
      latest.current = event.clientX - left;
      stop.current = end;
      window.addEventListener('pointermove', move);
      window.addEventListener('pointerup', end);
      window.addEventListener('pointercancel', end);
    },
    [onWidth],
  );

  return { resizing, start };
}
