import type { DraggableSyntheticListeners } from '@dnd-kit/core';
import type { KeyboardEvent } from 'react';

/**
 * A dragged item's listeners whose keys start a drag only when the item itself has the focus:
 * Enter or Space on a button inside a card or a column header presses that button.
 */
export function ownKeys(listeners: DraggableSyntheticListeners): DraggableSyntheticListeners {
  const onKeyDown = listeners?.onKeyDown as ((event: KeyboardEvent) => void) | undefined;
  if (!listeners || !onKeyDown) return listeners;
  return {
    ...listeners,
    onKeyDown: (event: KeyboardEvent) => {
      if (event.target === event.currentTarget) onKeyDown(event);
    },
  };
}
