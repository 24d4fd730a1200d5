import { describe, expect, it } from 'vitest';
import type { DisplayPlace } from './display-settings';
import {
  type DisplayMenuKind,
  type DisplayMenuRow,
  displayChips,
  displayMenuRows,
  filterChipName,
  listPath,
  opensMenu,
  searchTags,
} from './display-menu';

const ALL: DisplayMenuRow[] = ['view', 'filter', 'group', 'order', 'completed', 'reset'];

describe('displayMenuRows', () => {
  it.each<[string, DisplayMenuKind, DisplayPlace, DisplayMenuRow[]]>([
    ["a space's tasks", 'task', { spaceId: 's1', category: 'tasks' }, ALL],
    [
      'the tasks of all spaces hide the view, the grouping and the window',
      'task',
      { category: 'tasks' },
      ['filter', 'order', 'reset'],
    ],
    [
      "a space's files",
      'file',
      { spaceId: 's1', category: 'files' },
      ['view', 'filter', 'order', 'reset'],
    ],
    [
      'the files of all spaces',
      'file',
      { category: 'files' },
      ['view', 'filter', 'order', 'reset'],
    ],
    [
      "a space's docs have no view toggle",
      'doc',
      { spaceId: 's1', category: 'docs' },
      ['filter', 'order', 'reset'],
    ],
    [
      'a folder on the docs route',
      'folder',
      { spaceId: 's1', category: 'docs' },
      ['filter', 'order', 'reset'],
    ],
    ["a space's home shows its tasks' full menu", 'task', { spaceId: 's1' }, ALL],
  ])('%s', (_name, kind, place, rows) => {
    expect(displayMenuRows(kind, place)).toEqual(rows);
  });

  it.each([
    ['tasks', true],
    ['files', true],
    ['docs', true],
    ['chat', false],
    [undefined, false],
  ])('the %s route opens the menu: %s', (category, opens) => {
    expect(opensMenu(category)).toBe(opens);
  });

  it.each<[DisplayMenuKind, string | undefined, string]>([
    ['task', 's1', '/s1/tasks'],
    ['file', undefined, '/overview/files'],
    ['folder', 's1', '/s1/docs'],
    ['doc', undefined, '/overview/docs'],
  ])('the %s list of %s is at %s', (kind, space, path) => {
    expect(listPath(kind, space)).toBe(path);
  });
});

const sources = {
  lists: [{ value: 'l1', kind: 'list' as const, name: 'Sprint 4' }],
  tags: [{ value: 't1', kind: 'tag' as const, name: 'backend' }],
  members: [{ value: 'u1', kind: 'member' as const, name: 'Ada' }],
  spaces: [{ value: 's1', kind: 'space' as const, name: 'Launch' }],
};

describe('chip labels', () => {
  it.each<[string, Parameters<typeof displayChips>[0], DisplayMenuKind, string[]]>([
    ['nothing set', { completed: 'all', order: 'default', filter: 'all' }, 'task', []],
    [
      'yesterday',
      { completed: 'day', order: 'default', filter: 'all' },
      'task',
      ['Completed yesterday'],
    ],
    [
      'last week',
      { completed: 'week', order: 'default', filter: 'all' },
      'task',
      ['Completed last week'],
    ],
    [
      'last month',
      { completed: 'month', order: 'default', filter: 'all' },
      'task',
      ['Completed last month'],
    ],
    ['no window chip on files', { completed: 'day', order: 'default', filter: 'all' }, 'file', []],
    ['by due date', { completed: 'all', order: 'duedate', filter: 'all' }, 'task', ['By due date']],
    [
      'by priority',
      { completed: 'all', order: 'priority', filter: 'all' },
      'task',
      ['By priority'],
    ],
    [
      'by uploaded',
      { completed: 'all', order: 'uploaded', filter: 'all' },
      'file',
      ['By uploaded'],
    ],
    ['a list', { completed: 'all', order: 'default', filter: 'l1' }, 'task', ['Sprint 4']],
    [
      'all three in order',
      { completed: 'month', order: 'name', filter: 'u1' },
      'task',
      ['Completed last month', 'By name', 'Ada'],
    ],
  ])('%s', (_name, filters, kind, labels) => {
    expect(displayChips(filters, kind, sources).map((chip) => chip.label)).toEqual(labels);
  });

  it('each cross resets its own setting', () => {
    const chips = displayChips({ completed: 'day', order: 'name', filter: 'u1' }, 'task', sources);
    expect(chips.map((chip) => chip.reset)).toEqual([
      { completed: 'all' },
      { order: 'default' },
      { filter: 'all' },
    ]);
  });

  it.each([
    ['l1', 'Sprint 4'],
    ['t1', 'backend'],
    ['u1', 'Ada'],
    ['s1', 'Launch'],
    ['urgent', 'Urgent'],
    ['pdf', 'Pdf'],
    ['list', 'List'],
  ])('the filter %s reads %s', (value, name) => {
    expect(filterChipName(value, sources)).toBe(name);
  });

  it('prefers a list over a tag of the same id', () => {
    expect(
      filterChipName('x', {
        ...sources,
        lists: [{ value: 'x', kind: 'list', name: 'The list' }],
        tags: [{ value: 'x', kind: 'tag', name: 'The tag' }],
      }),
    ).toBe('The list');
  });
});

describe('searchTags', () => {
  const tags = Array.from({ length: 14 }, (_, i) => ({ name: i % 2 ? `Back${i}` : `front${i}` }));
  it.each([
    ['', 10],
    ['BACK', 7],
    ['front1', 2],
    ['zzz', 0],
  ])('"%s" shows %i tags', (search, count) => {
    const found = searchTags(tags, search);
    expect(found).toHaveLength(count);
    for (const tag of found) expect(tag.name.toLowerCase()).toContain(search.toLowerCase());
  });
});
