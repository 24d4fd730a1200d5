import type { ListKind } from './board-vocabulary';

/** File kinds of the files screen's "type" menu, in menu order. */
export const FILE_KINDS = [
  'media',
  'photo',
  'video',
  'story',
  'document',
  'pdf',
  'text',
  'folder',
] as const;

export const PRIORITY_FILTERS = ['low', 'normal', 'high', 'urgent'] as const;

export type FilterOptionKind = 'kind' | 'priority' | 'member' | 'list' | 'tag' | 'space';

/** One entry of a filter menu; `value` is what `filterItems` receives. */
export interface FilterOption {
  value: string;
  kind: FilterOptionKind;
  /** The member's first name, or the list's, tag's or space's name. */
  name?: string;
}

export interface FilterLabelSources {
  type: ListKind;
  /** The signed-in user's id. */
  userId?: string;
  members: readonly FilterOption[];
  lists: readonly FilterOption[];
  tags: readonly FilterOption[];
  spaces: readonly FilterOption[];
  t: (key: string) => string;
}

export interface FilterLabels {
  getFilterOptions: (menu?: string) => readonly FilterOption[];
  getSelectedFilter: (value: string) => string;
  getFilterText: (option: FilterOption) => string;
}

function capitalised(value: string): string {
  return value.charAt(0).toUpperCase() + value.slice(1);
}

export const kindOptions: readonly FilterOption[] = FILE_KINDS.map((value) => ({
  value,
  kind: 'kind',
}));
export const priorityOptions: readonly FilterOption[] = PRIORITY_FILTERS.map((value) => ({
  value,
  kind: 'priority',
}));

/** The menus' option lists and the labels of their entries, from the data at hand. */
export function filterLabels(sources: FilterLabelSources): FilterLabels {
  const { type, userId, members, lists, tags, spaces, t } = sources;
  const isTask = type === 'task';
  const find = (list: readonly FilterOption[], value: string) =>
    list.find((option) => option.value === value);

  const allText = () =>
    isTask
      ? t('taskmanagement.alltasks')
      : type === 'file'
        ? t('files.allfiles')
        : t('docs.alldocs');
  const mineText = () => (isTask ? t('taskmanagement.mytasks') : t('files.myfiles'));
  const fromText = (name = '') =>
    `${isTask ? t('taskmanagement.tasksfrom') : t('files.filesfrom')} ${name}`;
  const mediaText = (value: string) =>
    type !== 'task' && value === 'media'
      ? 'All Media'
      : type !== 'task' && value === 'document'
        ? 'All Documents'
        : undefined;

  const getFilterOptions = (menu?: string): readonly FilterOption[] => {
    if (type === 'file' && menu === 'type') return kindOptions;
    if (isTask && menu === 'priority') return priorityOptions;
    if (isTask && menu === 'list') return lists;
    if (type === 'doc') return spaces;
    return members;
  };

  const getSelectedFilter = (value: string): string => {
    if (value === 'all') return allText();
    if (userId && value === userId) return mineText();
    const member = find(members, value);
    if (member) return fromText(member.name);
    if (isTask) {
      const list = find(lists, value);
      if (list) return `List ${list.name ?? ''}`;
      const tag = find(tags, value);
      if (tag) return `${t('taskmanagement.tag')} ${tag.name ?? ''}`;
      if ((PRIORITY_FILTERS as readonly string[]).includes(value)) {
        return `${t('taskmanagement.priority')} ${t(`taskmanagement.${value}`)}`;
      }
    }
    if (type === 'doc') {
      const space = find(spaces, value);
      if (space) return space.name ?? '';
    }
    return mediaText(value) ?? capitalised(value);
  };

  const getFilterText = (option: FilterOption): string => {
    const { value } = option;
    if (value === 'all') return allText();
    if (userId && value === userId) return mineText();
    if (option.kind === 'member') return fromText(option.name);
    if (option.kind === 'priority') return t(`taskmanagement.${value}`);
    if (!isTask && option.kind === 'space' && option.name) return option.name;
    const media = mediaText(value);
    if (media) return media;
    if (isTask && (option.kind === 'list' || option.kind === 'tag') && option.name) {
      return option.name;
    }
    return capitalised(value);
  };

  return { getFilterOptions, getSelectedFilter, getFilterText };
}
