import { describe, expect, it } from 'vitest';
import { filterItems } from './filter-items';
import type { ListItem } from './list-item';

const file = (type: string, category: string | null = 'files'): ListItem => ({
  __typename: 'File',
  type,
  category,
});
const png = file('image/png');
const mp4 = file('video/mp4');
const pdf = file('application/pdf');
const txt = file('text/plain');
const zip = file('application/zip');
const story = file('video/webm', 'story');
const uncategorised = { type: 'image/jpeg', category: null } as ListItem;
const task = (extra: ListItem = {}): ListItem => ({
  __typename: 'Task',
  stateProject: { value: 'To Do' },
  ...extra,
});

describe('filterItems: kinds of file', () => {
  const files = { png, mp4, pdf, txt, zip, story, uncategorised };
  it.each([
    ['media', ['png', 'mp4', 'story', 'uncategorised']],
    ['document', ['pdf', 'txt', 'zip']],
    ['photo', ['png', 'uncategorised']],
    ['video', ['mp4', 'story']],
    ['pdf', ['pdf']],
    ['text', ['txt']],
    ['story', ['story']],
    ['all', ['png', 'mp4', 'pdf', 'txt', 'zip', 'story', 'uncategorised']],
  ])('%s passes %j', (filter, passing) => {
    const passed = Object.entries(files)
      .filter(([, item]) => filterItems(item, { filter }))
      .map(([name]) => name);
    expect(passed).toEqual(passing);
  });

  it.each(['media', 'document', 'photo', 'video', 'pdf', 'text', 'story'])(
    '%s hides every task',
    (filter) => {
      expect(filterItems(task({ priority: 1 }), { filter })).toBe(false);
    },
  );
});

describe('filterItems: priorities, folders and ids', () => {
  it.each([
    ['low', 0],
    ['normal', 1],
    ['high', 2],
    ['urgent', 3],
  ])('%s passes only priority %i', (filter, priority) => {
    for (const candidate of [0, 1, 2, 3]) {
      expect(filterItems(task({ priority: candidate }), { filter })).toBe(candidate === priority);
    }
    expect(filterItems(task(), { filter })).toBe(false);
  });

  it('"folder" passes items inside a folder', () => {
    expect(filterItems({ ...png, folder: { id: 'f1' } }, { filter: 'folder' })).toBe(true);
    expect(filterItems(png, { filter: 'folder' })).toBe(false);
  });

  const full = task({
    sprint: { id: 'list1' },
    tags: [null, { id: 'tag1' }],
    users: [{ id: 'ada' }, { id: 'ben' }],
    author: { id: 'cy' },
    project: { id: 'space1' },
  });
  it.each([
    ['list1', true],
    ['tag1', true],
    ['ada', true],
    ['ben', true],
    ['cy', true],
    ['space1', true],
    ['someone-else', false],
    ['constructor', false],
  ])('the id %s passes: %s', (filter, passes) => {
    expect(filterItems(full, { filter })).toBe(passes);
    expect(filterItems(task(), { filter })).toBe(false);
  });

  it.each([undefined, null, '', 'all'])('no filter (%j) passes everything', (filter) => {
    expect(filterItems(task(), { filter })).toBe(true);
    expect(filterItems(zip, { filter })).toBe(true);
  });

  it('applies the completed window before the filter', () => {
    const old = task({
      stateProject: { value: 'Done' },
      completedAt: '2020-01-01T00:00:00Z',
      priority: 2,
    });
    expect(filterItems(old, { filter: 'high', completed: 'month' })).toBe(false);
    expect(filterItems(old, { filter: 'high', completed: 'all' })).toBe(true);
  });
});
