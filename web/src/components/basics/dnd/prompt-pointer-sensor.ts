import { PointerSensor, type PointerSensorProps } from '@dnd-kit/core';
import { flushSync } from 'react-dom';

/**
 * The pointer sensor whose pick-up, moves and drop are drawn inside the pointer's own event.
 * Left to React's scheduling, a move's render runs after the frame that delivered it, so the
 * dragged card trails the pointer by a frame; with the cards memoized a move's render is
 * short enough to finish in the event. The drop's render (the lifted card let go, the
 * optimistic order written by the drop handler) lands in the frame of the pointer up too.
 */
export class PromptPointerSensor extends PointerSensor {
  constructor(props: PointerSensorProps) {
    super({
      ...props,
      onStart: (coordinates) => flushSync(() => props.onStart(coordinates)),
      onMove: (coordinates) => flushSync(() => props.onMove(coordinates)),
      onEnd: () => flushSync(() => props.onEnd()),
      onCancel: () => flushSync(() => props.onCancel()),
    });
  }
}
