import { describe, expect, it } from 'vitest';
import { calculateNewPosition, sortProjects } from './positions';

const at = (...positions: Array<number | undefined>) =>
  positions.map((position, index) => ({ id: `s${index}`, position }));

describe('the new position of a moved item', () => {
  it.each<[string, ReturnType<typeof at>, number, number, number]>([
    ['alone', at(40), 0, 0, 100],
    ['the last of 100, 200, 300 to the top', at(100, 200, 300), 2, 0, 0],
    ['the first of 100, 200, 300 to the bottom', at(100, 200, 300), 0, 2, 400],
    ['the first of 100, 200, 300 one place down', at(100, 200, 300), 0, 1, 250],
    ['the last of 100, 200, 300 to the middle', at(100, 200, 300), 2, 1, 150],
    ['indexes count in position order, not in list order', at(300, 100, 200), 0, 2, 400],
    ['zero is a position like any other', at(0, 100, 200), 2, 0, -100],
    // Shown as 100, 200, then the unpositioned one: index 2 is the unpositioned space.
    ['an unpositioned one dropped at the top', at(undefined, 100, 200), 2, 0, 0],
    ['an unpositioned one dropped between', at(undefined, 100, 200), 2, 1, 150],
    ['a positioned one dropped among the unpositioned', at(100, undefined, undefined), 0, 1, 100],
    ['a positioned one dropped below the unpositioned', at(100, 200, undefined), 0, 2, 300],
    ['among only unpositioned ones', at(undefined, undefined), 1, 0, 100],
  ])('%s', (_what, items, from, to, expected) => {
    expect(calculateNewPosition(items, from, to)).toBe(expected);
  });

  it('reads the position under the given key', () => {
    const subtasks = [{ userPosition: 10 }, { userPosition: 20 }, { userPosition: 30 }];
    expect(calculateNewPosition(subtasks, 0, 2, 'userPosition')).toBe(130);
  });

  it('leaves the list as it was', () => {
    const items = at(300, 100);
    calculateNewPosition(items, 0, 1);
    expect(items.map((item) => item.position)).toEqual([300, 100]);
  });
});

describe('the order of spaces', () => {
  const space = (id: string, position?: number | null, isPersonal?: boolean) => ({
    id,
    position: position as number | undefined,
    isPersonal,
  });

  it.each<[string, ReturnType<typeof space>[], string[]]>([
    ['by position', [space('b', 200), space('a', -5), space('z', 0)], ['a', 'z', 'b']],
    [
      'unpositioned after positioned, the personal one first of those',
      [space('loose'), space('nul', null), space('mine', undefined, true), space('placed', 9)],
      ['placed', 'mine', 'loose', 'nul'],
    ],
    ['not-a-number is unpositioned', [space('nan', Number.NaN), space('one', 1)], ['one', 'nan']],
  ])('%s', (_what, spaces, ids) => {
    expect(spaces.sort(sortProjects).map((s) => s.id)).toEqual(ids);
  });

  it('holds two unpositioned spaces of the same kind equal', () => {
    expect(sortProjects(space('a'), space('b'))).toBe(0);
  });

  it('agrees with the new position: the moved space shows where it was dropped', () => {
    const shown = [space('p1', 100), space('p2', 200), space('mine', undefined, true), space('x')];
    for (let from = 0; from < shown.length; from += 1) {
      const to = 0;
      const moved = { ...shown[from]!, position: calculateNewPosition(shown, from, to) };
      const after = shown.map((s, i) => (i === from ? moved : s)).sort(sortProjects);
      expect(after[to]!.id).toBe(shown[from]!.id);
    }
  });
});
