import type { KeyboardEvent } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { ownKeys } from './own-keys';

describe('ownKeys', () => {
  const item = document.createElement('div');
  const button = document.createElement('button');
  item.append(button);

  it.each([
    ['the item itself', item, 1],
    ['a button inside it', button, 0],
  ])('a key on %s reaches the drag sensor %i time(s)', (_, target, calls) => {
    const onKeyDown = vi.fn();
    const onPointerDown = vi.fn();
    const wrapped = ownKeys({ onKeyDown, onPointerDown });
    const keyDown = wrapped?.onKeyDown as (event: KeyboardEvent) => void;
    keyDown({ target, currentTarget: item } as unknown as KeyboardEvent);
    expect(onKeyDown).toHaveBeenCalledTimes(calls);
    expect(wrapped?.onPointerDown).toBe(onPointerDown);
  });

  it('leaves missing listeners alone', () => {
    expect(ownKeys(undefined)).toBeUndefined();
  });
});
