import type { Clock } from './completed-window';
import { passesCompletedWindow } from './completed-window';
import type { ListItem } from './list-item';
import { listItemKind } from './list-item';

/** The settings the filter reads. */
export interface ItemFilters {
  filter?: string | null;
  completed?: string | null;
}

const PRIORITIES: Record<string, number> = { low: 0, normal: 1, high: 2, urgent: 3 };

function fileKindPasses(filter: string, mimeType: string, category: string): boolean | undefined {
  const isMedia = mimeType.includes('image') || mimeType.includes('video');
  switch (filter) {
    case 'media':
      return isMedia;
    case 'document':
      return !isMedia;
    case 'photo':
      return mimeType.includes('image');
    case 'video':
      return mimeType.includes('video');
    case 'pdf':
      return mimeType.includes('pdf');
    case 'text':
      return mimeType.includes('text');
    case 'story':
      return category === 'story';
    default:
      return undefined;
  }
}

function carriesId(item: ListItem, id: string): boolean {
  const hasId = (ref: { id?: string | null } | null | undefined) => ref?.id === id;
  return (
    hasId(item.sprint) ||
    (item.tags ?? []).some(hasId) ||
    (item.users ?? []).some(hasId) ||
    hasId(item.author) ||
    hasId(item.project)
  );
}

/** True when the item passes the completed window and the active filter. */
export function filterItems(item: ListItem, filters: ItemFilters, clock: Clock = {}): boolean {
  if (!passesCompletedWindow(item, filters.completed, clock)) return false;
  const filter = filters.filter;
  if (!filter || filter === 'all') return true;
  if (filter === 'folder') return Boolean(item.folder);
  if (item.type && listItemKind(item) === 'file') {
    const passes = fileKindPasses(filter, item.type, item.category ?? '');
    if (passes !== undefined) return passes;
  }
  if (Object.hasOwn(PRIORITIES, filter)) return item.priority === PRIORITIES[filter];
  return carriesId(item, filter);
}
