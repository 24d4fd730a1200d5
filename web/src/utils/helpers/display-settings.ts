import type { Grouping, ListKind } from './board-vocabulary';
import { displaySettingsKey, isGrouping } from './board-vocabulary';
import { safeGetItem } from './safe-storage';

export const COMPLETED_WINDOWS = ['day', 'week', 'month', 'all'] as const;
export type CompletedWindow = (typeof COMPLETED_WINDOWS)[number];

/** The display settings of one list kind in one space (or in the all-spaces view). */
export interface FilterType {
  /** Search words typed in the screen; kept in memory only. */
  search: string;
  /** Cards instead of list rows. */
  grid: boolean;
  /** The single active filter: "all", a file kind, a priority, or an id. */
  filter: string;
  group: Grouping;
  /** The sort key. */
  order: string;
  /** Keep (true) or reverse (false) the order's natural direction. */
  asc: boolean;
  /** How long completed tasks stay in the lists. */
  completed: CompletedWindow;
}

/** Where the settings are used: the space (none in the overview) and the route's category. */
export interface DisplayPlace {
  spaceId?: string;
  category?: string;
}

export function isCompletedWindow(value: unknown): value is CompletedWindow {
  return typeof value === 'string' && (COMPLETED_WINDOWS as readonly string[]).includes(value);
}

export function defaultDisplaySettings(kind: ListKind, spaceId?: string): FilterType {
  return {
    search: '',
    grid: kind === 'task' ? Boolean(spaceId) : kind === 'doc',
    filter: 'all',
    group: spaceId ? 'section' : 'duedate',
    order: 'default',
    asc: true,
    completed: 'week',
  };
}

/**
 * A stored record merged over the defaults field by field; fields of the wrong type and
 * anything unreadable give the default.
 */
export function mergeStoredSettings(raw: string | null, defaults: FilterType): FilterType {
  if (!raw) return defaults;
  let stored: unknown;
  try {
    stored = JSON.parse(raw);
  } catch {
    return defaults;
  }
  if (!stored || typeof stored !== 'object' || Array.isArray(stored)) return defaults;
  const record = stored as Record<string, unknown>;
  return {
    search: '',
    grid: typeof record.grid === 'boolean' ? record.grid : defaults.grid,
    filter: typeof record.filter === 'string' ? record.filter : defaults.filter,
    group: isGrouping(record.group) ? record.group : defaults.group,
    order: typeof record.order === 'string' ? record.order : defaults.order,
    asc: typeof record.asc === 'boolean' ? record.asc : defaults.asc,
    completed: isCompletedWindow(record.completed) ? record.completed : defaults.completed,
  };
}

function forcedFields(place: DisplayPlace) {
  const { spaceId, category } = place;
  const gridIsStored = spaceId
    ? category === 'tasks' || category === 'files'
    : category === 'files';
  return { grid: !gridIsStored, group: !spaceId || !category };
}

/**
 * The settings a screen applies: the overview always groups by due date and a space's home
 * by state, and only the task and file screens that offer the switch keep a stored `grid`.
 */
export function effectiveDisplaySettings(
  settings: FilterType,
  kind: ListKind,
  place: DisplayPlace,
): FilterType {
  const defaults = defaultDisplaySettings(kind, place.spaceId);
  const forced = forcedFields(place);
  return {
    ...settings,
    grid: forced.grid ? defaults.grid : settings.grid,
    group: forced.group ? defaults.group : settings.group,
  };
}

/**
 * A change made on one screen, over the stored settings. Fields that screen forces keep
 * their stored value: a space's home shares its record with the space's tasks screen, and a
 * menu that hands back the forced grouping must not overwrite the one chosen there.
 */
export function applyDisplayChange(
  stored: FilterType,
  change: Partial<FilterType>,
  place: DisplayPlace,
): FilterType {
  const forced = forcedFields(place);
  const next = { ...stored, ...change };
  if (forced.grid) next.grid = stored.grid;
  if (forced.group) next.group = stored.group;
  return next;
}

/** The stored record: everything but the search. */
export function storedSettingsText(settings: FilterType): string {
  const { grid, filter, group, order, asc, completed } = settings;
  return JSON.stringify({ grid, filter, group, order, asc, completed });
}

/** The completed window stored for a space and kind; "week" when nothing readable is stored. */
export function readCompletedWindow(
  spaceId: string | null | undefined,
  kind: ListKind,
  read: (key: string) => string | null = safeGetItem,
): CompletedWindow {
  const key = displaySettingsKey(spaceId, kind);
  try {
    const stored: unknown = JSON.parse(read(key) ?? 'null');
    const value = (stored as { completed?: unknown } | null)?.completed;
    return isCompletedWindow(value) ? value : 'week';
  } catch {
    return 'week';
  }
}
