import type { DragEndEvent, Over } from '@dnd-kit/core';
import { hasSortableData } from '@dnd-kit/sortable';
import {
  BOARD_DROP_AREA,
  type DropLocation,
  type DropResult,
} from '../../../hooks/tasks/use-task-dragging';

/*
 * The board's gesture comes from dnd-kit: it drags with pointer events, which behave the
 * same in Chromium and WebKitGTK (a native HTML5 drag there swallows the next pointerdown,
 * the first click after a drag), it has a keyboard sensor with screen-reader announcements,
 * and it keeps working with virtualised columns when the dragged card is drawn in a
 * DragOverlay. Lists made with hello-pangea cannot sit in nested scroll containers, which
 * a horizontally scrolling board of vertically scrolling columns needs.
 *
 * Sortable items carry their container id and index; a column that is empty is a plain
 * droppable whose data lists the ids it shows (`{items}`), so a drop on it lands at its end.
 */

function isBelow(event: Pick<DragEndEvent, 'active'>, over: Over): boolean {
  const moved = event.active.rect.current.translated;
  return Boolean(moved && moved.top + moved.height / 2 > over.rect.top + over.rect.height / 2);
}

function destinationOf(
  event: Pick<DragEndEvent, 'active' | 'over'>,
  source: DropLocation,
  type: DropResult['type'],
): DropLocation | null {
  const { over } = event;
  if (!over) return null;
  if (type === 'state') {
    // A column may be let go over a card: the card's column names the place.
    const board = hasSortableData(event.active) ? event.active.data.current.sortable.items : [];
    const target = hasSortableData(over) ? over.data.current.sortable.containerId : over.id;
    const columnId = target === BOARD_DROP_AREA ? over.id : target;
    const index = board.indexOf(columnId);
    return index < 0 ? null : { droppableId: BOARD_DROP_AREA, index };
  }
  if (hasSortableData(over)) {
    const { containerId, index } = over.data.current.sortable;
    const droppableId = String(containerId);
    // Into another column: above or below the card under the pointer, by their centres.
    const below = droppableId !== source.droppableId && isBelow(event, over);
    return { droppableId, index: index + (below ? 1 : 0) };
  }
  const items = (over.data.current as { items?: unknown[] } | undefined)?.items;
  return { droppableId: String(over.id), index: items?.length ?? 0 };
}

/** The board's drop result for the end of a dnd-kit drag; none for an item that is not sortable. */
export function toDropResult(event: Pick<DragEndEvent, 'active' | 'over'>): DropResult | null {
  const { active } = event;
  if (!hasSortableData(active)) return null;
  const { containerId, index } = active.data.current.sortable;
  const source = { droppableId: String(containerId), index };
  const type = source.droppableId === BOARD_DROP_AREA ? 'state' : 'task';
  return {
    draggableId: String(active.id),
    type,
    source,
    destination: destinationOf(event, source, type),
  };
}
