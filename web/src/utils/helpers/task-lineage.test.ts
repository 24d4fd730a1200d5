import { describe, expect, it } from 'vitest';
import { ancestorIds, type LinkRelation, linkChoices, type ParentOf } from './task-lineage';

// root ← mid ← task ← child ← grandchild; a sibling under root; a loop x ↔ y; a lone task.
const PARENTS: Record<string, string | null> = {
  root: null,
  mid: 'root',
  task: 'mid',
  child: 'task',
  grandchild: 'child',
  sibling: 'root',
  x: 'y',
  y: 'x',
  lone: null,
};
const parentOf: ParentOf = (id) => PARENTS[id];
const rows = (ids: string[]) => ids.map((id) => ({ id }));
const TASK = { id: 'task', parentTask: { id: 'mid' } };
const ALL = ['task', 'mid', 'root', 'child', 'grandchild', 'sibling', 'lone', 'x'];

describe('ancestorIds', () => {
  it.each<[string, string | null, string[]]>([
    ['task', 'mid', ['mid', 'root']],
    ['root', null, []],
    // A loop ends the walk instead of running forever.
    ['x', 'y', ['y']],
    // A loop through the task itself stops at the task.
    ['grandchild', 'child', ['child', 'task', 'mid', 'root']],
  ])('above %s (parent %s) lie %j', (id, parent, expected) => {
    expect(ancestorIds(id, parent, parentOf)).toEqual(expected);
  });

  it('stops on a loop that passes through the start', () => {
    const loop: ParentOf = (id) => ({ a: 'b', b: 'c', c: 'a' })[id];
    expect(ancestorIds('a', 'b', loop)).toEqual(['b', 'c']);
  });

  it('stops where the client knows no more', () => {
    expect(ancestorIds('t', 'unknown', () => undefined)).toEqual(['unknown']);
  });
});

describe('linkChoices', () => {
  it.each<[LinkRelation, string[]]>([
    // As the new parent: neither the task, its parent, nor anything below it.
    ['parent', ['root', 'sibling', 'lone', 'x']],
    // As the new child: neither the task, its parent, nor anything above it.
    ['child', ['child', 'grandchild', 'sibling', 'lone', 'x']],
  ])('as a new %s offers %j', (relation, expected) => {
    expect(linkChoices(rows(ALL), TASK, relation, parentOf, 10).map((row) => row.id)).toEqual(
      expected,
    );
  });

  it('shows at most four, after the removals', () => {
    const found = rows(['task', 'mid', 'a1', 'a2', 'a3', 'a4', 'a5']);
    expect(linkChoices(found, TASK, 'parent', () => null).map((row) => row.id)).toEqual([
      'a1',
      'a2',
      'a3',
      'a4',
    ]);
  });

  it('never loops on a result whose known parents form a loop', () => {
    expect(linkChoices(rows(['x', 'y']), { id: 'lone' }, 'parent', parentOf)).toEqual(
      rows(['x', 'y']),
    );
  });

  it('removes a descendant known only through the results’ own parents', () => {
    // The search answer says far ← near ← task, which nothing else knew.
    const known: Record<string, string> = { far: 'near', near: 'task' };
    const lookup: ParentOf = (id) => known[id] ?? null;
    expect(linkChoices(rows(['far', 'near', 'lone']), { id: 'task' }, 'parent', lookup)).toEqual(
      rows(['lone']),
    );
  });
});
