import { describe, expect, it } from 'vitest';
import type { ListItem } from './list-item';
import { sortItems } from './sort-items';

function order(items: Record<string, ListItem>, filters: Parameters<typeof sortItems>[2]) {
  return Object.entries(items)
    .sort(([, a], [, b]) => sortItems(a, b, filters))
    .map(([key]) => key);
}

const person = (firstname: string, lastname = '') => ({ id: firstname, firstname, lastname });

// Each case: the items, the order, the natural result (asc true). Keys are chosen so that the
// incoming order is never already the expected one.
const cases: [string, Record<string, ListItem>, string[]][] = [
  [
    'name',
    { b: { name: 'beta' }, u: {}, a: { name: 'Alpha' }, t: { title: 'Gamma' } },
    ['a', 'b', 't', 'u'],
  ],
  [
    'title',
    { z: { title: 'Zed' }, e: { title: 'éclair' }, a: { title: 'apple' } },
    ['a', 'e', 'z'],
  ],
  ['type', { v: { type: 'video/mp4' }, none: {}, i: { type: 'image/png' } }, ['none', 'i', 'v']],
  [
    'uploaded',
    {
      old: { createdAt: '2026-01-01T00:00:00Z' },
      none: {},
      mid: { createdAt: '2026-06-01T00:00:00Z' },
      new: { createdAt: '2026-12-01T00:00:00Z' },
    },
    ['new', 'mid', 'old', 'none'],
  ],
  [
    'updated',
    {
      old: { updatedAt: new Date('2026-01-01T00:00:00Z') },
      new: { updatedAt: '2026-12-01T00:00:00Z' },
    },
    ['new', 'old'],
  ],
  [
    'duedate',
    {
      none: {},
      soon: { deadline: '2026-12-28T00:00:00Z' },
      late: { deadline: '2027-03-01T00:00:00Z' },
    },
    ['late', 'soon', 'none'],
  ],
  [
    'assignee',
    {
      zoe: { users: [person('Zoe')] },
      nobody: {},
      byAuthor: { author: person('Ann', 'Bell') },
      ann: { users: [person('Ann', 'Adams'), person('Zed')] },
    },
    ['nobody', 'ann', 'byAuthor', 'zoe'],
  ],
  [
    'author',
    { z: { author: person('Zed') }, none: {}, b: { author: person('Bo') } },
    ['none', 'b', 'z'],
  ],
  [
    'priority',
    { urgent: { priority: 3 }, missing: {}, low: { priority: 0 }, high: { priority: 2 } },
    ['low', 'missing', 'high', 'urgent'],
  ],
  [
    'sprint',
    { b: { sprint: { name: 'B' } }, none: {}, a: { sprint: { name: 'a' } } },
    ['none', 'a', 'b'],
  ],
  ['shared', { yes: { shared: true }, no: {} }, ['no', 'yes']],
];

describe('sortItems', () => {
  it.each(cases)('by %s, natural direction and reversed', (orderName, items, natural) => {
    expect(order(items, { order: orderName, asc: true })).toEqual(natural);
    const reversed = order(items, { order: orderName, asc: false });
    // Reversing negates every comparison; items that compare equal keep their incoming order.
    expect(reversed).toEqual([...natural].reverse());
  });

  it('keeps the incoming order of equal items', () => {
    const items = { first: { priority: 1 }, second: {}, third: { priority: 1 } };
    expect(order(items, { order: 'priority', asc: true })).toEqual(['first', 'second', 'third']);
    expect(order(items, { order: 'priority', asc: false })).toEqual(['first', 'second', 'third']);
    expect(Object.is(sortItems({}, {}, { order: 'name', asc: false }), 0)).toBe(true);
  });

  describe('default order', () => {
    const tasks: Record<string, ListItem> = {
      x: { __typename: 'Task', positionSection: 3, positionDuedate: 1, positionAsignee: 2 },
      y: { __typename: 'Task', positionSection: 1, positionDuedate: 2, positionAsignee: 3 },
      z: { __typename: 'Task', positionSection: 2, positionDuedate: 3, positionAsignee: 1 },
    };
    it.each([
      ['section', ['y', 'z', 'x']],
      ['duedate', ['x', 'y', 'z']],
      ['assignee', ['z', 'x', 'y']],
      [undefined, ['y', 'z', 'x']],
    ])('tasks grouped by %s follow that position', (group, expected) => {
      expect(order(tasks, { order: 'default', group, asc: true })).toEqual(expected);
      expect(order(tasks, { order: 'something-else', group, asc: false })).toEqual(
        [...expected].reverse(),
      );
    });

    it('puts unpositioned tasks, 0 included, after the positioned ones and equal ones by id', () => {
      const cards: Record<string, ListItem> = {
        zero: { __typename: 'Task', id: 'zero', positionSection: 0 },
        late: { __typename: 'Task', id: 'late', positionSection: 5 },
        none: { __typename: 'Task', id: 'none' },
        tieB: { __typename: 'Task', id: 'tieB', positionSection: -2 },
        tieA: { __typename: 'Task', id: 'tieA', positionSection: -2 },
      };
      expect(order(cards, { group: 'section' })).toEqual(['tieA', 'tieB', 'late', 'none', 'zero']);
    });

    it.each([
      [
        'folders by name',
        {
          b: { __typename: 'Folder', name: 'Beta' },
          a: { __typename: 'Folder', name: 'alpha' },
        },
        ['a', 'b'],
      ],
      [
        'files newest first',
        {
          old: { __typename: 'File', createdAt: '2026-01-01' },
          new: { __typename: 'File', createdAt: '2026-05-01' },
        },
        ['new', 'old'],
      ],
      [
        'documents by last update, newest first',
        {
          old: { __typename: 'Wall', updatedAt: '2026-01-01' },
          new: { __typename: 'Wall', updatedAt: '2026-05-01' },
        },
        ['new', 'old'],
      ],
    ] as const)('%s', (_, items, expected) => {
      expect(order(items, { asc: true })).toEqual(expected);
      expect(order(items, { asc: false })).toEqual([...expected].reverse());
    });
  });
});
