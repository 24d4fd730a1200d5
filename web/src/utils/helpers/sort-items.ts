import type { ListItem } from './list-item';
import { listItemKind, timeOf } from './list-item';
import { byPosition } from './positions';

/** The settings the comparator reads. */
export interface ItemOrder {
  order?: string | null;
  /** The board's grouping; the default order follows its position field. */
  group?: string | null;
  asc?: boolean | null;
}

const collator = new Intl.Collator(undefined, { sensitivity: 'base' });

function text(a: string, b: string): number {
  return collator.compare(a, b);
}

function number(a: number, b: number): number {
  return a === b ? 0 : a < b ? -1 : 1;
}

/** Newest first; an item without the time counts as the oldest. */
function newestFirst(a: number, b: number): number {
  return number(Number.isNaN(b) ? -Infinity : b, Number.isNaN(a) ? -Infinity : a);
}

function label(item: ListItem): string {
  return item.name || item.title || 'Untitled';
}

function personName(item: ListItem): string {
  const person = item.users?.find(Boolean) ?? item.author;
  if (!person) return '';
  return [person.firstname ?? '', person.lastname ?? ''].join(' ').trim();
}

const POSITION_FIELD = {
  section: 'positionSection',
  duedate: 'positionDuedate',
  assignee: 'positionAsignee',
} as const;

/** The position field the default order follows under a grouping, if any. */
export function positionFieldOf(group: ItemOrder['group']): string | undefined {
  return POSITION_FIELD[(group ?? 'section') as keyof typeof POSITION_FIELD];
}

function byDefault(a: ListItem, b: ListItem, group: ItemOrder['group']): number {
  const kindA = listItemKind(a);
  if (kindA === listItemKind(b)) {
    if (kindA === 'folder') return text(label(a), label(b));
    if (kindA === 'file') return newestFirst(timeOf(a.createdAt), timeOf(b.createdAt));
    if (kindA === 'doc') return newestFirst(timeOf(a.updatedAt), timeOf(b.updatedAt));
  }
  const field = positionFieldOf(group);
  if (!field) return 0;
  // The board's own order: unpositioned cards (0 or none) last, equal ones by id.
  return byPosition(field)(a, b);
}

function natural(a: ListItem, b: ListItem, filters: ItemOrder): number {
  switch (filters.order) {
    case 'name':
    case 'title':
      return text(label(a), label(b));
    case 'type':
      return text(a.type ?? '', b.type ?? '');
    case 'uploaded':
      return newestFirst(timeOf(a.createdAt), timeOf(b.createdAt));
    case 'updated':
      return newestFirst(timeOf(a.updatedAt), timeOf(b.updatedAt));
    case 'duedate': {
      const dueA = timeOf(a.deadline);
      const dueB = timeOf(b.deadline);
      if (Number.isNaN(dueA) || Number.isNaN(dueB)) {
        return number(Number.isNaN(dueA) ? 1 : 0, Number.isNaN(dueB) ? 1 : 0);
      }
      return number(dueB, dueA);
    }
    case 'assignee':
    case 'author':
      return text(personName(a), personName(b));
    case 'priority':
      return number(a.priority ?? 1, b.priority ?? 1);
    case 'sprint':
      return text(a.sprint?.name ?? '', b.sprint?.name ?? '');
    case 'shared':
      return number(a.shared ? 1 : 0, b.shared ? 1 : 0);
    default:
      return byDefault(a, b, filters.group);
  }
}

/** Comparator of list items by the chosen order; `asc` false reverses it. */
export function sortItems(a: ListItem, b: ListItem, filters: ItemOrder): number {
  const result = natural(a, b, filters);
  if (result === 0) return 0;
  return filters.asc === false ? -result : result;
}
