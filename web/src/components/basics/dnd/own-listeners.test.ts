import type { KeyboardEvent, PointerEvent } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { ownListeners } from './own-listeners';

describe('ownListeners', () => {
  const item = document.createElement('div');
  const button = document.createElement('button');
  item.append(button);
  // A menu drawn in a portal: outside the item in the page.
  const menu = document.createElement('div');

  it.each([
    ['a key on the item itself', 'onKeyDown', item, 1],
    ['a key on a button inside it', 'onKeyDown', button, 0],
    ['a press on the item', 'onPointerDown', item, 1],
    ['a press on a button inside it', 'onPointerDown', button, 1],
    ['a press in a menu drawn outside it', 'onPointerDown', menu, 0],
  ] as const)('%s reaches the drag sensor %i time(s)', (_, name, target, calls) => {
    const sensor = vi.fn();
    const other = vi.fn();
    const wrapped = ownListeners({ [name]: sensor, onClick: other });
    const handler = wrapped?.[name] as (event: KeyboardEvent | PointerEvent) => void;
    handler({ target, currentTarget: item } as unknown as KeyboardEvent);
    expect(sensor).toHaveBeenCalledTimes(calls);
    expect(wrapped?.onClick).toBe(other);
  });

  it('leaves missing listeners alone', () => {
    expect(ownListeners(undefined)).toBeUndefined();
  });
});
