import type { WheelEvent as ReactWheelEvent } from 'react';

type WheelLike = Pick<WheelEvent, 'target' | 'currentTarget' | 'deltaY'> | ReactWheelEvent<Element>;

/**
 * Wheel handler for surfaces that float above an open modal dialog: the dialog's scroll
 * lock swallows wheel scrolling outside itself, so the nearest scrollable element under
 * the pointer, inside the surface, is scrolled by hand.
 */
export function wheelThroughDialogLock(event: WheelLike): void {
  const surface = event.currentTarget;
  let node = event.target instanceof Element ? event.target : null;
  while (node) {
    if (node instanceof HTMLElement) {
      const overflowY = node.ownerDocument.defaultView?.getComputedStyle(node).overflowY;
      // More than 1 px, so sub-pixel rounding does not count as scrollable.
      if (
        node.scrollHeight - node.clientHeight > 1 &&
        (overflowY === 'auto' || overflowY === 'scroll')
      ) {
        node.scrollTop += event.deltaY;
        return;
      }
    }
    if (node === surface) return;
    node = node.parentElement;
  }
}
