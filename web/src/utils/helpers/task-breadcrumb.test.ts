import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { breadcrumbChain } from './task-breadcrumb';

type Known = Pick<Task, 'id' | 'name' | 'parentTask'>;
const known = (id: string, parent?: string): Known => ({
  id,
  name: id.toUpperCase(),
  parentTask: parent ? { id: parent, name: parent.toUpperCase() } : null,
});
const CACHE: Record<string, Known> = Object.fromEntries(
  [known('root'), known('mid', 'root'), known('x', 'y'), known('y', 'x')].map((k) => [k.id, k]),
);
const find = (id: string) => CACHE[id];

describe('breadcrumbChain', () => {
  it.each<[string, Known, string[]]>([
    ['a top-level task alone', known('t'), ['t']],
    ['ancestors from the top down, then the task', known('t', 'mid'), ['root', 'mid', 't']],
    ['a loop in the cache ends the walk', known('t', 'x'), ['y', 'x', 't']],
    ['a loop through the task itself', known('y', 'x'), ['x', 'y']],
    ['an uncached parent still shows by its reference', known('t', 'gone'), ['gone', 't']],
  ])('%s', (_, task, ids) => {
    expect(breadcrumbChain(task, find).map((crumb) => crumb.id)).toEqual(ids);
  });

  it("names an uncached parent from the task's reference", () => {
    expect(breadcrumbChain(known('t', 'gone'), find)[0]).toEqual({ id: 'gone', name: 'GONE' });
  });
});
