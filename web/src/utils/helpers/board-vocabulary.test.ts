import { describe, expect, expectTypeOf, it } from 'vitest';
import type { FilterType } from '../../js/types';
import { dueBucket } from '../cache-utils/task-rule';
import {
  DUEDATE_KEYS,
  GROUPINGS,
  type DueBucket,
  type Grouping,
  displaySettingsKey,
  isGrouping,
} from './board-vocabulary';

describe('groupings', () => {
  it('are the three board groupings, and the display settings store one of them', () => {
    expect(GROUPINGS).toEqual(['section', 'duedate', 'assignee']);
    expectTypeOf<Grouping>().toEqualTypeOf<'section' | 'duedate' | 'assignee'>();
    expectTypeOf<NonNullable<FilterType['group']>>().toEqualTypeOf<Grouping>();
  });

  it.each([
    ['section', true],
    ['duedate', true],
    ['assignee', true],
    ['Section', false],
    ['due date', false],
    ['', false],
    [undefined, false],
    [null, false],
    [1, false],
    [{ group: 'section' }, false],
    // Inherited names of the list must not count as groupings.
    ['length', false],
    ['includes', false],
  ])('isGrouping(%j) is %s', (value, expected) => {
    expect(isGrouping(value)).toBe(expected);
  });
});

describe('due-date columns', () => {
  it('are the five buckets in the board order', () => {
    expect(DUEDATE_KEYS).toEqual(['today', 'next7days', 'overdue', 'later', 'unassigned']);
    expectTypeOf<DueBucket>().toEqualTypeOf<
      'today' | 'next7days' | 'overdue' | 'later' | 'unassigned'
    >();
  });

  it('hold every bucket that the due-date rule gives, and the rule gives each of them', () => {
    const now = new Date(2026, 5, 15, 12, 0);
    const deadlines = [
      null,
      new Date(2026, 5, 14, 23, 0),
      new Date(2026, 5, 15, 9, 0),
      new Date(2026, 5, 18, 9, 0),
      new Date(2026, 6, 30, 9, 0),
    ];
    const buckets = new Set(deadlines.map((deadline) => dueBucket(deadline, now)));
    expect([...buckets].sort()).toEqual([...DUEDATE_KEYS].sort());
  });
});

describe('displaySettingsKey', () => {
  it.each([
    ['64b7f0c2a1e4d5f6a7b8c9d0', 'task', 'filters_64b7f0c2a1e4d5f6a7b8c9d0_tasks'],
    ['64b7f0c2a1e4d5f6a7b8c9d0', 'file', 'filters_64b7f0c2a1e4d5f6a7b8c9d0_files'],
    ['64b7f0c2a1e4d5f6a7b8c9d0', 'doc', 'filters_64b7f0c2a1e4d5f6a7b8c9d0_docs'],
    [undefined, 'task', 'filters_overview_tasks'],
    [null, 'file', 'filters_overview_files'],
    ['', 'doc', 'filters_overview_docs'],
    ['overview', 'task', 'filters_overview_tasks'],
  ] as const)('space %j, kind %s → %s', (space, kind, key) => {
    expect(displaySettingsKey(space, kind)).toBe(key);
  });

  it('keeps every space and kind apart', () => {
    const keys = ['a', 'b', undefined].flatMap((space) =>
      (['task', 'file', 'doc'] as const).map((kind) => displaySettingsKey(space, kind)),
    );
    expect(new Set(keys).size).toBe(keys.length);
  });
});
