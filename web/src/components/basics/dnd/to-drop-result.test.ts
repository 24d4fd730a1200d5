import type { DragEndEvent } from '@dnd-kit/core';
import { describe, expect, it } from 'vitest';
import { toDropResult } from './to-drop-result';

type Rect = { top: number; height: number };
const rect = ({ top, height }: Rect) => ({
  top,
  height,
  left: 0,
  width: 100,
  right: 100,
  bottom: top + height,
});

const sortable = (containerId: string, index: number, items: string[]) => ({
  sortable: { containerId, index, items },
});

function event(
  active: { id: string; data: object; at?: Rect },
  over: { id: string; data?: object; at?: Rect } | null,
): Pick<DragEndEvent, 'active' | 'over'> {
  return {
    active: {
      id: active.id,
      data: { current: active.data },
      rect: { current: { initial: null, translated: active.at ? rect(active.at) : null } },
    },
    over: over && {
      id: over.id,
      data: { current: over.data },
      rect: rect(over.at ?? { top: 0, height: 40 }),
      disabled: false,
    },
  };
}

const todo = ['a', 'b', 'c'];
const board = ['todo', 'doing', 'done'];

describe('the board result of a dnd-kit drop', () => {
  it.each<[string, Pick<DragEndEvent, 'active' | 'over'>, unknown]>([
    [
      'a card down its own column takes the place of the card it is over',
      event(
        { id: 'a', data: sortable('todo', 0, todo) },
        { id: 'c', data: sortable('todo', 2, todo) },
      ),
      { droppableId: 'todo', index: 2 },
    ],
    [
      'into another column above the card under it',
      event(
        { id: 'a', data: sortable('todo', 0, todo), at: { top: 95, height: 40 } },
        { id: 'x', data: sortable('doing', 1, ['w', 'x']), at: { top: 100, height: 40 } },
      ),
      { droppableId: 'doing', index: 1 },
    ],
    [
      'into another column below the card under it',
      event(
        { id: 'a', data: sortable('todo', 0, todo), at: { top: 130, height: 40 } },
        { id: 'x', data: sortable('doing', 1, ['w', 'x']), at: { top: 100, height: 40 } },
      ),
      { droppableId: 'doing', index: 2 },
    ],
    [
      'onto an empty column at its end',
      event({ id: 'a', data: sortable('todo', 0, todo) }, { id: 'done', data: { items: [] } }),
      { droppableId: 'done', index: 0 },
    ],
    [
      'onto a column without cards data at its start',
      event({ id: 'a', data: sortable('todo', 0, todo) }, { id: 'done' }),
      { droppableId: 'done', index: 0 },
    ],
    ['outside every drop area', event({ id: 'a', data: sortable('todo', 0, todo) }, null), null],
  ])('%s', (_what, drop, destination) => {
    expect(toDropResult(drop)).toEqual({
      draggableId: 'a',
      type: 'task',
      source: { droppableId: 'todo', index: 0 },
      destination,
    });
  });

  it.each<[string, { id: string; data?: object }, unknown]>([
    ['over another column', { id: 'done', data: sortable('board', 2, board) }, 2],
    ['over a card of another column', { id: 'x', data: sortable('doing', 0, ['x']) }, 1],
    ['over something that is no column', { id: 'elsewhere' }, undefined],
  ])('a column dropped %s', (_what, over, index) => {
    const result = toDropResult(event({ id: 'todo', data: sortable('board', 0, board) }, over));
    expect(result).toEqual({
      draggableId: 'todo',
      type: 'state',
      source: { droppableId: 'board', index: 0 },
      destination: index === undefined ? null : { droppableId: 'board', index },
    });
  });

  it('gives nothing for an item that is not sortable', () => {
    expect(toDropResult(event({ id: 'a', data: {} }, { id: 'todo' }))).toBeNull();
  });
});
