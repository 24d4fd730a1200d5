import type { ID } from '../../js/types';

/** The parent of a task as far as the client knows it: null for none, undefined for unknown. */
export type ParentOf = (id: ID) => ID | null | undefined;

/**
 * The tasks above `id`, nearest first, starting at `parent`. Each is visited once, so a loop
 * in what the client knows (a stale cache, a refused write's optimistic layer) ends the walk.
 */
export function ancestorIds(id: ID, parent: ID | null | undefined, parentOf: ParentOf): ID[] {
  const seen = new Set<ID>([id]);
  const out: ID[] = [];
  for (let at = parent; at && !seen.has(at); at = parentOf(at)) {
    seen.add(at);
    out.push(at);
  }
  return out;
}

/** Whether `ancestor` lies above `id`. */
export function isBelow(id: ID, ancestor: ID, parentOf: ParentOf): boolean {
  return ancestorIds(id, parentOf(id), parentOf).includes(ancestor);
}

/**
 * "parent": the chosen task becomes the parent of this one; "child": it becomes a child.
 */
export type LinkRelation = 'parent' | 'child';

interface Linkable {
  id: ID;
  parentTask?: { id: ID } | null;
}

/**
 * The search results this task may be linked to, at most `limit`: never the task itself nor
 * its current parent; as a new parent never one of its descendants, as a new child never one
 * of its ancestors, since either would make the task its own ancestor.
 */
export function linkChoices<T extends { id: ID }>(
  results: readonly T[],
  task: Linkable,
  relation: LinkRelation,
  parentOf: ParentOf,
  limit = 4,
): T[] {
  const parent = task.parentTask?.id ?? null;
  const above = new Set(relation === 'child' ? ancestorIds(task.id, parent, parentOf) : []);
  return results
    .filter((row) => {
      if (row.id === task.id || row.id === parent) return false;
      if (relation === 'child') return !above.has(row.id);
      return !isBelow(row.id, task.id, parentOf);
    })
    .slice(0, limit);
}
