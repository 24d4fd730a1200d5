import { describe, expect, it } from 'vitest';
import type { FilterType } from './display-settings';
import {
  applyDisplayChange,
  defaultDisplaySettings,
  effectiveDisplaySettings,
  mergeStoredSettings,
  readCompletedWindow,
  storedSettingsText,
} from './display-settings';

describe('defaults', () => {
  it.each([
    ['task', 'space1', { grid: true, group: 'section' }],
    ['task', undefined, { grid: false, group: 'duedate' }],
    ['file', 'space1', { grid: false, group: 'section' }],
    ['file', undefined, { grid: false, group: 'duedate' }],
    ['doc', 'space1', { grid: true, group: 'section' }],
    ['doc', undefined, { grid: true, group: 'duedate' }],
  ] as const)('%s in %s', (kind, spaceId, expected) => {
    expect(defaultDisplaySettings(kind, spaceId)).toEqual({
      search: '',
      filter: 'all',
      order: 'default',
      asc: true,
      completed: 'week',
      ...expected,
    });
  });
});

describe('mergeStoredSettings', () => {
  const defaults = defaultDisplaySettings('task', 'space1');
  it.each([
    [null, defaults],
    ['', defaults],
    ['not json', defaults],
    ['[1,2]', defaults],
    ['"text"', defaults],
    ['{"order":"priority"}', { ...defaults, order: 'priority' }],
    [
      '{"order":5,"asc":"no","group":"weird","completed":"year","grid":false,"search":"kept?"}',
      { ...defaults, grid: false },
    ],
    [
      '{"filter":"high","group":"assignee","asc":false,"completed":"all"}',
      { ...defaults, filter: 'high', group: 'assignee', asc: false, completed: 'all' },
    ],
  ])('%j', (raw, expected) => {
    expect(mergeStoredSettings(raw, defaults)).toEqual(expected);
  });

  it('stores everything but the search', () => {
    const settings: FilterType = { ...defaults, search: 'launch', order: 'name' };
    const text = storedSettingsText(settings);
    expect(JSON.parse(text)).not.toHaveProperty('search');
    expect(mergeStoredSettings(text, defaults)).toEqual({ ...settings, search: '' });
  });
});

describe('effectiveDisplaySettings', () => {
  const stored = (kind: 'task' | 'file' | 'doc', spaceId?: string): FilterType => ({
    ...defaultDisplaySettings(kind, spaceId),
    grid: !defaultDisplaySettings(kind, spaceId).grid,
    group: 'assignee',
  });
  it.each([
    ['task', 'space1', 'tasks', { grid: false, group: 'assignee' }],
    ['task', 'space1', undefined, { grid: true, group: 'section' }],
    ['task', undefined, 'tasks', { grid: false, group: 'duedate' }],
    ['file', 'space1', 'files', { grid: true, group: 'assignee' }],
    ['file', undefined, 'files', { grid: true, group: 'duedate' }],
    ['doc', 'space1', 'docs', { grid: true, group: 'assignee' }],
    ['doc', undefined, 'docs', { grid: true, group: 'duedate' }],
  ] as const)('%s in space %s on %s', (kind, spaceId, category, expected) => {
    const result = effectiveDisplaySettings(stored(kind, spaceId), kind, { spaceId, category });
    expect({ grid: result.grid, group: result.group }).toEqual(expected);
  });
});

describe('readCompletedWindow', () => {
  const storage = new Map<string, string>([
    ['filters_space1_tasks', '{"completed":"day"}'],
    ['filters_overview_tasks', '{"completed":"month"}'],
    ['filters_space2_tasks', '{"completed":"forever"}'],
    ['filters_space3_tasks', '{broken'],
    ['filters_space1_files', '{"completed":"all"}'],
  ]);
  const read = (key: string) => storage.get(key) ?? null;
  it.each([
    ['space1', 'task', 'day'],
    [undefined, 'task', 'month'],
    [null, 'task', 'month'],
    ['space2', 'task', 'week'],
    ['space3', 'task', 'week'],
    ['space4', 'task', 'week'],
    ['space1', 'file', 'all'],
  ] as const)('space %s, %s: %s', (spaceId, kind, window) => {
    expect(readCompletedWindow(spaceId, kind, read)).toBe(window);
  });

  it('gives "week" when the storage cannot be read', () => {
    const throwing = () => {
      throw new Error('denied');
    };
    expect(readCompletedWindow('space1', 'task', throwing)).toBe('week');
  });
});

describe('applyDisplayChange', () => {
  const stored: FilterType = {
    ...defaultDisplaySettings('task', 'space1'),
    grid: false,
    group: 'assignee',
  };
  it.each([
    // The space's home forces grid and grouping: a menu handing them back changes neither.
    [{ spaceId: 'space1' }, { grid: true, group: 'section', order: 'name' }, false, 'assignee'],
    // The space's tasks screen stores both.
    [{ spaceId: 'space1', category: 'tasks' }, { grid: true, group: 'duedate' }, true, 'duedate'],
    // The overview forces the grouping and, for tasks, the grid.
    [{ category: 'tasks' }, { grid: true, group: 'duedate' }, false, 'assignee'],
  ] as const)('at %j', (place, change, grid, group) => {
    const next = applyDisplayChange(stored, change, place);
    expect({ grid: next.grid, group: next.group }).toEqual({ grid, group });
    expect(next.order).toBe('order' in change ? change.order : 'default');
  });
});
