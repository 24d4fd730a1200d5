import {
  DndContext,
  type PointerSensor,
  type SensorDescriptor,
  type SensorOptions,
  useDraggable,
  useSensor,
  useSensors,
} from '@dnd-kit/core';
import { cleanup, render } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { PromptPointerSensor } from './prompt-pointer-sensor';

function Card() {
  const { setNodeRef, listeners, attributes, transform, isDragging } = useDraggable({
    id: 'card',
  });
  return (
    <div
      ref={setNodeRef}
      data-testid="card"
      data-at={isDragging ? `dragged ${transform?.x ?? 0}` : 'still'}
      style={{ width: 100, height: 40 }}
      {...listeners}
      {...attributes}
    />
  );
}

function Board({ sensor }: { sensor: typeof PointerSensor }) {
  const sensors: SensorDescriptor<SensorOptions>[] = useSensors(
    useSensor(sensor, { activationConstraint: { distance: 5 } }),
  );
  // What a drop handler writes, as the board's optimistic order.
  const [drops, setDrops] = useState(0);
  return (
    <DndContext sensors={sensors} onDragEnd={() => setDrops((n) => n + 1)}>
      <Card />
      <output data-testid="drops">{drops}</output>
    </DndContext>
  );
}

function pointer(target: Element, type: string, x: number, buttons: number) {
  target.dispatchEvent(
    new PointerEvent(type, {
      bubbles: true,
      cancelable: true,
      clientX: x,
      clientY: 20,
      pointerId: 1,
      isPrimary: true,
      button: 0,
      buttons,
    }),
  );
}

afterEach(cleanup);

describe('the prompt pointer sensor', () => {
  // Read straight after each event, before the page gets to run anything else.
  const follow = (sensor: typeof PointerSensor) => {
    const { getByTestId } = render(<Board sensor={sensor} />);
    const card = getByTestId('card');
    pointer(card, 'pointerdown', 10, 1);
    // The first move lifts the card (past 5 px), the next ones carry it.
    const seen = [card.dataset.at];
    for (const x of [20, 30, 45]) {
      pointer(card, 'pointermove', x, 1);
      seen.push(card.dataset.at ?? '');
    }
    pointer(card, 'pointerup', 45, 0);
    seen.push(`${card.dataset.at} ${getByTestId('drops').textContent}`);
    return seen;
  };

  it('draws the pick-up, every move and the drop within the pointer event that made it', () => {
    expect(follow(PromptPointerSensor)).toEqual([
      'still',
      'dragged 0',
      'dragged 20',
      'dragged 35',
      'still 1',
    ]);
  });
});
