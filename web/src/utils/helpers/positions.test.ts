import { describe, expect, it } from 'vitest';
import {
  byPosition,
  calculateBoardPosition,
  calculateNewPosition,
  findHighestPosition,
  findLowestPosition,
  planBoardPosition,
  planNewPosition,
  positionJustAfter,
  sortProjects,
  sortSubtasks,
} from './positions';

const at = (...positions: Array<number | undefined>) =>
  positions.map((position, index) => ({ id: `s${index}`, position }));

describe('the new position of a moved item', () => {
  it.each<[string, ReturnType<typeof at>, number, number, number]>([
    ['alone', at(40), 0, 0, 100],
    // 0 would read as unpositioned and sort last: one more step instead.
    ['the last of 100, 200, 300 to the top', at(100, 200, 300), 2, 0, -100],
    ['the first of 100, 200, 300 to the bottom', at(100, 200, 300), 0, 2, 400],
    ['the first of 100, 200, 300 one place down', at(100, 200, 300), 0, 1, 250],
    ['the last of 100, 200, 300 to the middle', at(100, 200, 300), 2, 1, 150],
    ['indexes count in position order, not in list order', at(300, 100, 200), 0, 2, 400],
    // Shown as 100, 200, then the one at 0: index 2 is the one at 0.
    ['zero counts as unpositioned', at(0, 100, 200), 2, 0, -100],
    // Shown as 100, 200, then the unpositioned one: index 2 is the unpositioned space.
    ['an unpositioned one dropped at the top', at(undefined, 100, 200), 2, 0, -100],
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
    [
      'by position, 0 as unpositioned',
      [space('b', 200), space('a', -5), space('z', 0)],
      ['a', 'b', 'z'],
    ],
    ['equal positions by id', [space('q', 7), space('c', 7), space('k', 7)], ['c', 'k', 'q']],
    [
      'unpositioned after positioned, the personal one first of those',
      [space('loose'), space('nul', null), space('mine', undefined, true), space('placed', 9)],
      ['placed', 'mine', 'loose', 'nul'],
    ],
    ['not-a-number is unpositioned', [space('nan', Number.NaN), space('one', 1)], ['one', 'nan']],
  ])('%s', (_what, spaces, ids) => {
    expect(spaces.sort(sortProjects).map((s) => s.id)).toEqual(ids);
  });

  it('orders two unpositioned spaces of the same kind by id, both ways round', () => {
    expect(sortProjects(space('a'), space('b', 0))).toBeLessThan(0);
    expect(sortProjects(space('b', 0), space('a'))).toBeGreaterThan(0);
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

describe('0 and a missing position', () => {
  it('give the same result in every move of the general calculator', () => {
    const withZero = at(300, 0, 100, 0, 200);
    const withGap = at(300, undefined, 100, undefined, 200);
    for (let from = 0; from < 5; from += 1) {
      for (let to = 0; to < 4; to += 1) {
        expect(calculateNewPosition(withZero, from, to)).toBe(
          calculateNewPosition(withGap, from, to),
        );
      }
    }
  });

  it.each<[string, number | null | undefined]>([
    ['0', 0],
    ['missing', undefined],
    ['null', null],
    ['not a number', Number.NaN],
  ])('%s counts as unpositioned in the board calculator', (_what, value) => {
    const column = [
      { id: 'a', positionSection: 4 },
      { id: 'b', positionSection: value },
    ];
    expect(calculateBoardPosition(column, 2, 'positionSection')).toBe(5);
    expect(findHighestPosition(column, 'positionSection')).toBe(4);
    expect(findLowestPosition(column, 'positionSection')).toBe(4);
  });
});

const column = (...positions: Array<number | undefined>) =>
  positions.map((positionSection, index) => ({ id: `t${index}`, positionSection }));

describe('the board calculator', () => {
  it.each<[string, ReturnType<typeof column>, number, number]>([
    ['an empty column', column(), 0, 1],
    ['on top of a first task at 5', column(5, 6), 0, 4],
    ['below the last of 3, 7, 9', column(3, 7, 9), 3, 10],
    ['between 3 and 4', column(3, 4), 1, 3.5],
    // 1, 2, 3 with the first one lifted out: 2, 3 remain.
    ['the first of 1, 2, 3 one place down', column(2, 3), 1, 2.5],
    ['past the end counts as the end', column(3, 7), 9, 8],
    ['on top of a first task at 1 skips 0', column(1, 2), 0, -1],
    ['below a last task at -1 skips 0', column(-3, -1), 2, 1],
    ['between -2 and 2 avoids 0', column(-2, 2), 1, 1],
    ['only unpositioned tasks', column(undefined, 0), 0, 1],
    ['among unpositioned ones after the positioned', column(3, undefined, undefined), 2, 4],
  ])('%s', (_what, reference, index, expected) => {
    expect(calculateBoardPosition(reference, index, 'positionSection')).toBe(expected);
  });

  it("reads the grouping's own field", () => {
    const tasks = [
      { id: 'a', positionSection: 1, positionDuedate: 50, positionAsignee: -4 },
      { id: 'b', positionSection: 2, positionDuedate: 60, positionAsignee: -2 },
    ];
    expect(calculateBoardPosition(tasks, 1, 'positionDuedate')).toBe(55);
    expect(calculateBoardPosition(tasks, 1, 'positionAsignee')).toBe(-3);
  });
});

describe('the highest and lowest position', () => {
  it.each<[string, ReturnType<typeof column>, number, number]>([
    ['an empty list', column(), 0, 0],
    ['unordered', column(7, -2, 9, 3), 9, -2],
    ['all negative', column(-7, -3), -3, -7],
    ['unpositioned ones ignored', column(undefined, 0, 4), 4, 4],
  ])('%s', (_what, tasks, highest, lowest) => {
    expect(findHighestPosition(tasks, 'positionSection')).toBe(highest);
    expect(findLowestPosition(tasks, 'positionSection')).toBe(lowest);
  });
});

describe('the order of subtasks', () => {
  const sub = (id: string, userPosition?: number, createdAt?: string) => ({
    id,
    userPosition,
    createdAt,
  });

  it.each<[string, ReturnType<typeof sub>[], string[]]>([
    ['by position', [sub('b', 300), sub('a', -1), sub('c', 200)], ['a', 'c', 'b']],
    [
      'unpositioned after positioned, by creation time',
      [sub('late', undefined, '2026-03-02'), sub('p', 5), sub('early', 0, '2026-03-01')],
      ['p', 'early', 'late'],
    ],
    [
      'equal positions by creation time, then id',
      [sub('z', 5, '2026-03-02'), sub('y', 5, '2026-03-01'), sub('x', 5, '2026-03-02')],
      ['y', 'x', 'z'],
    ],
    [
      'no creation time after a known one',
      [sub('none'), sub('known', undefined, '2026-01-01')],
      ['known', 'none'],
    ],
  ])('%s', (_what, subtasks, ids) => {
    expect(subtasks.sort(sortSubtasks).map((s) => s.id)).toEqual(ids);
  });
});

describe('the order of board cards', () => {
  it('is by position, unpositioned last, ties by id', () => {
    const cards = [
      { id: 'e', positionDuedate: 0 },
      { id: 'd', positionDuedate: 2 },
      { id: 'c' },
      { id: 'b', positionDuedate: 2 },
      { id: 'a', positionDuedate: -1 },
    ];
    expect(cards.sort(byPosition('positionDuedate')).map((c) => c.id)).toEqual([
      'a',
      'b',
      'd',
      'c',
      'e',
    ]);
  });
});

describe('a used-up gap', () => {
  it('leaves the neighbours alone while the midpoint fits', () => {
    expect(planBoardPosition(column(1, 2), 1, 'positionSection', 'm')).toEqual({
      position: 1.5,
      renumbered: [],
    });
  });

  it('spaces equal neighbours evenly up to the highest, rewriting only what changes', () => {
    const plan = planBoardPosition(column(5, 5, 5), 1, 'positionSection', 'm');
    // In order: t0, m, t1, t2 as 2, 3, 4, 5.
    expect(plan).toEqual({
      position: 3,
      renumbered: [
        { id: 't0', position: 2 },
        { id: 't1', position: 4 },
      ],
    });
  });

  it('renumbers once the midpoint of two neighbours at the scale of a clock equals one', () => {
    const now = 1_800_000_000_000;
    const next = now + 2 ** -12;
    expect((now + next) / 2 === now || (now + next) / 2 === next).toBe(true);
    const plan = planBoardPosition(column(now - 1, now, next), 2, 'positionSection', 'm');
    expect(plan.position).toBe(next - 1);
    expect(plan.renumbered).toEqual([
      { id: 't0', position: next - 3 },
      { id: 't1', position: next - 2 },
    ]);
  });

  it('never gives 0 when renumbering crosses it', () => {
    const plan = planBoardPosition(column(1, 1), 1, 'positionSection', 'm');
    expect(plan).toEqual({ position: -1, renumbered: [{ id: 't0', position: -2 }] });
  });

  it('renumbers the general list too, in steps of 100 and past 0', () => {
    // The last of 100, 100, 300 between the two at 100: s0, moved, s1 end at 100.
    expect(planNewPosition(at(100, 100, 300), 2, 1)).toEqual({
      position: -100,
      renumbered: [{ id: 's0', position: -200 }],
    });
  });
});

describe('every calculator agrees with the comparators', () => {
  const lists: Array<Array<number | undefined>> = [
    [100, 200, 300],
    [0, 100, 200],
    [undefined, 0, 5],
    [-100, 100],
    [7, 7, 7, 7],
    [1_800_000_000_000, 1_800_000_000_000, 1_800_000_000_001],
    [1, 2, 3, undefined],
  ];

  it.each(lists.map((positions) => [positions.join(', ')] as const))(
    'moving any of %s anywhere shows it where it was dropped',
    (name) => {
      const positions = lists.find((p) => p.join(', ') === name)!;
      const shown = at(...positions).sort(sortProjects);
      for (let from = 0; from < shown.length; from += 1) {
        for (let to = 0; to < shown.length; to += 1) {
          const plan = planNewPosition(shown, from, to);
          const moved = { ...shown[from]!, position: plan.position };
          const after = shown
            .map((s, i) => (i === from ? moved : s))
            .map((s) => {
              const again = plan.renumbered.find((r) => r.id === s.id);
              return again ? { ...s, position: again.position } : s;
            })
            .sort(sortProjects);
          const expected = shown.filter((_s, i) => i !== from);
          // Among unpositioned ones a single number reaches the place after the positioned.
          const positionedLeft = expected.filter((s) => s.position).length;
          const place = Math.min(to, positionedLeft);
          expected.splice(place, 0, shown[from]!);
          expect(after.map((s) => s.id)).toEqual(expected.map((s) => s.id));
          expect(plan.position).not.toBe(0);
        }
      }
    },
  );
});

describe('positionJustAfter', () => {
  it.each([
    [100, 100.00001],
    [-0.00001, -0.000005],
    [0, 0],
    [undefined, 0],
    [Number.NaN, 0],
  ])('after %s comes %s', (value, expected) => {
    expect(positionJustAfter(value)).toBeCloseTo(expected, 10);
  });

  it('stays strictly after a clock-sized position, where a fixed nudge is lost', () => {
    const clock = 1_798_000_000_000.123;
    expect(clock + 0.00001).toBe(clock);
    expect(positionJustAfter(clock)).toBeGreaterThan(clock);
    expect(positionJustAfter(clock) - clock).toBeLessThan(0.01);
  });
});
