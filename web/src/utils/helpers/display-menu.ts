import type { ListKind } from './board-vocabulary';
import type { CompletedWindow, DisplayPlace, FilterType } from './display-settings';
import type { FilterOption } from './filter-labels';

/** What the display menu lists: folders share the docs' options. */
export type DisplayMenuKind = ListKind | 'folder';

export type DisplayMenuRow = 'view' | 'filter' | 'group' | 'order' | 'completed' | 'reset';

/** The categories whose routes open the menu; elsewhere its trigger leads to the list. */
export const MENU_CATEGORIES = ['tasks', 'files', 'docs'] as const;

export function opensMenu(category: string | undefined): boolean {
  return !!category && (MENU_CATEGORIES as readonly string[]).includes(category);
}

/** Where the "View …" button leads: the space's (or the overview's) list of that kind. */
export function listPath(kind: DisplayMenuKind, spaceId: string | undefined): string {
  const word = kind === 'task' ? 'tasks' : kind === 'file' ? 'files' : 'docs';
  return `/${spaceId ?? 'overview'}/${word}`;
}

/**
 * The menu's rows in order. The tasks of all spaces are always a list grouped by due date and
 * keep every completed task, so neither the view, the grouping nor the window is offered
 * there; the docs screen has one view only.
 */
export function displayMenuRows(kind: DisplayMenuKind, place: DisplayPlace): DisplayMenuRow[] {
  const allTasks = !place.spaceId && place.category === 'tasks';
  const isTask = kind === 'task';
  const rows: DisplayMenuRow[] = [];
  if (!allTasks && place.category !== 'docs') rows.push('view');
  rows.push('filter');
  if (isTask && !allTasks) rows.push('group');
  rows.push('order');
  if (isTask && !allTasks) rows.push('completed');
  rows.push('reset');
  return rows;
}

/** The filter menu's kinds after "All", by list kind. */
export function filterKinds(kind: DisplayMenuKind): readonly string[] {
  if (kind === 'task') return ['user', 'priority', 'list', 'tag'];
  if (kind === 'file') return ['type', 'user'];
  return ['space'];
}

export function orderKeys(kind: DisplayMenuKind): readonly string[] {
  if (kind === 'task') return ['default', 'duedate', 'name', 'assignee', 'priority', 'sprint'];
  if (kind === 'file') return ['default', 'name', 'type', 'uploaded', 'author', 'shared'];
  return ['default', 'title', 'updated', 'shared'];
}

export const GROUP_KEYS = ['section', 'assignee', 'duedate'] as const;

export const COMPLETED_CHOICES: readonly CompletedWindow[] = ['all', 'day', 'week', 'month'];

const COMPLETED_CHIP: Record<Exclude<CompletedWindow, 'all'>, string> = {
  day: 'yesterday',
  week: 'last week',
  month: 'last month',
};

export interface FilterNameSources {
  lists: readonly FilterOption[];
  tags: readonly FilterOption[];
  members: readonly FilterOption[];
  spaces: readonly FilterOption[];
}

function capitalised(value: string): string {
  return value.charAt(0).toUpperCase() + value.slice(1);
}

/** A filter's name on its chip: a list's, a tag's, a member's first name, a space's, or the value. */
export function filterChipName(value: string, sources: FilterNameSources): string {
  for (const options of [sources.lists, sources.tags, sources.members, sources.spaces]) {
    const name = options.find((option) => option.value === value)?.name;
    if (name) return name;
  }
  return capitalised(value);
}

export type DisplayChipKind = 'completed' | 'order' | 'filter';

export interface DisplayChip {
  kind: DisplayChipKind;
  label: string;
  /** What the chip's cross applies. */
  reset: Partial<FilterType>;
}

/** The chips beside the menu's trigger, one per setting that is not at rest. */
export function displayChips(
  filters: Pick<FilterType, 'completed' | 'order' | 'filter'>,
  kind: DisplayMenuKind,
  sources: FilterNameSources,
): DisplayChip[] {
  const chips: DisplayChip[] = [];
  if (kind === 'task' && filters.completed !== 'all') {
    chips.push({
      kind: 'completed',
      label: `Completed ${COMPLETED_CHIP[filters.completed]}`,
      reset: { completed: 'all' },
    });
  }
  if (filters.order !== 'default') {
    chips.push({
      kind: 'order',
      label: `By ${filters.order === 'duedate' ? 'due date' : filters.order}`,
      reset: { order: 'default' },
    });
  }
  if (filters.filter !== 'all') {
    chips.push({
      kind: 'filter',
      label: filterChipName(filters.filter, sources),
      reset: { filter: 'all' },
    });
  }
  return chips;
}

/** The tag filter's pills: at most `limit` tags whose names hold the search, in any case. */
export function searchTags<T extends { name?: string }>(
  tags: readonly T[],
  search: string,
  limit = 10,
): T[] {
  const needle = search.trim().toLowerCase();
  return tags.filter((tag) => (tag.name ?? '').toLowerCase().includes(needle)).slice(0, limit);
}

/** The entry an empty filter sub-menu shows, and the value it sets (one no item matches). */
export function emptyKindEntry(kindWord: string): { label: string; value: string } {
  return { label: `There are no ${kindWord}s`, value: kindWord };
}
