/** The board's groupings: by state (section), by due date, by assignee set. */
export const GROUPINGS = ['section', 'duedate', 'assignee'] as const;
export type Grouping = (typeof GROUPINGS)[number];

export function isGrouping(value: unknown): value is Grouping {
  return typeof value === 'string' && (GROUPINGS as readonly string[]).includes(value);
}

/** The due-date columns of the board, in display order. */
export const DUEDATE_KEYS = ['today', 'next7days', 'overdue', 'later', 'unassigned'] as const;
export type DueBucket = (typeof DUEDATE_KEYS)[number];

/** The list kinds that keep display settings, and the word each puts in its storage key. */
export const LIST_KINDS = ['task', 'file', 'doc'] as const;
export type ListKind = (typeof LIST_KINDS)[number];

const KIND_WORDS: Record<ListKind, string> = { task: 'tasks', file: 'files', doc: 'docs' };

/**
 * The local-storage key of a list kind's display settings in a space, or in the all-spaces
 * view when there is no space: `filters_<space id or overview>_<tasks|files|docs>`.
 */
export function displaySettingsKey(spaceId: string | null | undefined, kind: ListKind): string {
  return `filters_${spaceId || 'overview'}_${KIND_WORDS[kind]}`;
}
