import { describe, expect, it } from 'vitest';
import i18n from '../startup/i18n';
import type { FilterLabelSources } from './filter-labels';
import { FILE_KINDS, filterLabels } from './filter-labels';

const sources = (type: FilterLabelSources['type']): FilterLabelSources => ({
  type,
  userId: 'me',
  members: [
    { value: 'me', kind: 'member', name: 'Ada' },
    { value: 'ben', kind: 'member', name: 'Ben' },
  ],
  lists: [{ value: 'list1', kind: 'list', name: 'Sprint 4' }],
  tags: [{ value: 'tag1', kind: 'tag', name: 'Bug' }],
  spaces: [{ value: 'space1', kind: 'space', name: 'Marketing' }],
  t: (key) => i18n.t(key),
});

describe('getSelectedFilter', () => {
  it.each([
    ['task', 'all', 'All Tasks'],
    ['file', 'all', 'All Files'],
    ['doc', 'all', 'All Docs'],
    ['task', 'me', 'My Tasks'],
    ['file', 'me', 'My Files'],
    ['task', 'ben', 'Tasks from Ben'],
    ['file', 'ben', 'Files from Ben'],
    ['task', 'list1', 'List Sprint 4'],
    ['task', 'tag1', 'Tag Bug'],
    ['task', 'high', 'Priority High'],
    ['task', 'low', 'Priority Low'],
    ['doc', 'space1', 'Marketing'],
    ['file', 'space1', 'Space1'],
    ['file', 'media', 'All Media'],
    ['doc', 'document', 'All Documents'],
    ['task', 'media', 'Media'],
    ['file', 'pdf', 'Pdf'],
    ['file', 'list1', 'List1'],
  ] as const)('%s: %s reads %j', (type, value, text) => {
    expect(filterLabels(sources(type)).getSelectedFilter(value)).toBe(text);
  });
});

describe('getFilterText and getFilterOptions', () => {
  it.each([
    ['task', { value: 'all', kind: 'kind' }, 'All Tasks'],
    ['task', { value: 'me', kind: 'member', name: 'Ada' }, 'My Tasks'],
    ['task', { value: 'ben', kind: 'member', name: 'Ben' }, 'Tasks from Ben'],
    ['file', { value: 'ben', kind: 'member', name: 'Ben' }, 'Files from Ben'],
    ['task', { value: 'urgent', kind: 'priority' }, 'Urgent'],
    ['task', { value: 'list1', kind: 'list', name: 'Sprint 4' }, 'Sprint 4'],
    ['doc', { value: 'space1', kind: 'space', name: 'Marketing' }, 'Marketing'],
    ['file', { value: 'media', kind: 'kind' }, 'All Media'],
    ['file', { value: 'story', kind: 'kind' }, 'Story'],
  ] as const)('%s: %j reads %j', (type, option, text) => {
    expect(filterLabels(sources(type)).getFilterText(option)).toBe(text);
  });

  it.each([
    ['file', 'type', [...FILE_KINDS]],
    ['file', undefined, ['me', 'ben']],
    ['file', 'priority', ['me', 'ben']],
    ['task', 'priority', ['low', 'normal', 'high', 'urgent']],
    ['task', 'list', ['list1']],
    ['task', undefined, ['me', 'ben']],
    ['doc', undefined, ['space1']],
    ['doc', 'type', ['space1']],
  ] as const)('%s menu %s lists %j', (type, menu, values) => {
    const options = filterLabels(sources(type)).getFilterOptions(menu);
    expect(options.map((option) => option.value)).toEqual(values);
  });
});
