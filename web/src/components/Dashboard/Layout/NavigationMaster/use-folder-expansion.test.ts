import { act, renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { useFolderExpansion } from './use-folder-expansion';

const folders = [
  { id: 'top', upfolder: null },
  { id: 'mid', upfolder: { id: 'top' } },
  { id: 'low', upfolder: { id: 'mid' } },
  { id: 'other', upfolder: { id: 'top' } },
  { id: 'loose', upfolder: null },
];

function setup(routeId: string | undefined) {
  const { result, rerender } = renderHook(({ id }) => useFolderExpansion(id, folders), {
    initialProps: { id: routeId },
  });
  const open = () => folders.map((f) => f.id).filter((id) => result.current.isOpen(id));
  return { result, rerender, open };
}

describe('folder expansion', () => {
  it('opens the route folder and its parents', () => {
    expect(setup('low').open()).toEqual(['top', 'mid', 'low']);
  });

  it('keeps a folder collapsed by hand closed until the route moves to another folder', () => {
    const { result, rerender, open } = setup('low');
    act(() => result.current.toggle('low'));
    expect(open()).toEqual(['top', 'mid']);
    rerender({ id: 'low' });
    expect(open()).toEqual(['top', 'mid']);
    rerender({ id: 'mid' });
    expect(open()).toEqual(['top', 'mid']);
    rerender({ id: 'low' });
    expect(open()).toEqual(['top', 'mid', 'low']);
  });

  it('opens and closes other folders by hand', () => {
    const { result, open } = setup('mid');
    act(() => result.current.toggle('loose'));
    expect(open()).toEqual(['top', 'mid', 'loose']);
    act(() => result.current.toggle('loose'));
    expect(open()).toEqual(['top', 'mid']);
  });

  it('reopens by hand a route folder collapsed by hand', () => {
    const { result, open } = setup('mid');
    act(() => result.current.toggle('top'));
    expect(open()).toEqual(['mid']);
    act(() => result.current.toggle('top'));
    expect(open()).toEqual(['top', 'mid']);
  });
});
