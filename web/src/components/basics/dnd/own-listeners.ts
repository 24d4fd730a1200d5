import type { DraggableSyntheticListeners } from '@dnd-kit/core';
import type { KeyboardEvent, PointerEvent } from 'react';

type Handler<E> = ((event: E) => void) | undefined;

/**
 * A dragged item's listeners narrowed to what is its own: keys start a drag only while the
 * item itself has the focus (Enter or Space on a button inside a card or a column header
 * presses that button), and a press in a menu drawn outside it, whose events still bubble to
 * it through the component tree, never picks it up.
 */
export function ownListeners(listeners: DraggableSyntheticListeners): DraggableSyntheticListeners {
  if (!listeners) return listeners;
  const onKeyDown = listeners.onKeyDown as Handler<KeyboardEvent>;
  const onPointerDown = listeners.onPointerDown as Handler<PointerEvent>;
  return {
    ...listeners,
    ...(onKeyDown && {
      onKeyDown: (event: KeyboardEvent) => {
        if (event.target === event.currentTarget) onKeyDown(event);
      },
    }),
    ...(onPointerDown && {
      onPointerDown: (event: PointerEvent) => {
        if (event.currentTarget.contains(event.target as Node)) onPointerDown(event);
      },
    }),
  };
}
