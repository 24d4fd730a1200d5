import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { type BulkChange, bulkPlan, bulkToastTitle } from './bulk-actions';

const task = (id: string, space: string, tags: string[] = []) =>
  ({ id, project: { id: space }, tags: tags.map((tag) => ({ id: tag })) }) as Task;

const a1 = task('a1', 'A', ['t1']);
const a2 = task('a2', 'A');
const a3 = task('a3', 'A', ['t2']);
const b1 = task('b1', 'B', ['t1']);

describe('bulkPlan', () => {
  it.each<[string, Task[], BulkChange, ReturnType<typeof bulkPlan>]>([
    [
      'a tag already present is skipped and counted as done',
      [a1, a2, a3],
      { kind: 'tag', tagId: 't1', spaceId: 'A' },
      {
        variables: [
          { id: 'a2', tags: ['t1'] },
          { id: 'a3', tags: ['t2', 't1'] },
        ],
        unchanged: 1,
      },
    ],
    [
      'no priority is sent as null',
      [a1, b1],
      { kind: 'priority', priority: null },
      {
        variables: [
          { id: 'a1', priority: null },
          { id: 'b1', priority: null },
        ],
        unchanged: 0,
      },
    ],
    [
      'a priority goes to tasks of every space',
      [b1],
      { kind: 'priority', priority: 3 },
      { variables: [{ id: 'b1', priority: 3 }], unchanged: 0 },
    ],
    [
      'a cleared due date is sent as null',
      [a2],
      { kind: 'deadline', deadline: null },
      { variables: [{ id: 'a2', deadline: null }], unchanged: 0 },
    ],
    [
      'a due date goes to every task',
      [a2, b1],
      { kind: 'deadline', deadline: '2026-03-01T00:00:00.000Z' },
      {
        variables: [
          { id: 'a2', deadline: '2026-03-01T00:00:00.000Z' },
          { id: 'b1', deadline: '2026-03-01T00:00:00.000Z' },
        ],
        unchanged: 0,
      },
    ],
    [
      "a state goes only to its space's tasks",
      [a1, b1, a2],
      { kind: 'state', stateId: 's', spaceId: 'A' },
      {
        variables: [
          { id: 'a1', stateProject: 's' },
          { id: 'a2', stateProject: 's' },
        ],
        unchanged: 0,
      },
    ],
    [
      "a list goes only to its space's tasks",
      [b1, a3],
      { kind: 'list', listId: 'l', spaceId: 'B' },
      { variables: [{ id: 'b1', sprint: 'l' }], unchanged: 0 },
    ],
    [
      "a tag present on another space's task does not count",
      [b1, a2],
      { kind: 'tag', tagId: 't1', spaceId: 'A' },
      { variables: [{ id: 'a2', tags: ['t1'] }], unchanged: 0 },
    ],
    [
      'a state of no known space goes nowhere',
      [a1, b1],
      { kind: 'state', stateId: 's' },
      { variables: [], unchanged: 0 },
    ],
    [
      'an empty selection sends nothing',
      [],
      { kind: 'priority', priority: 1 },
      { variables: [], unchanged: 0 },
    ],
  ])('%s', (_name, tasks, change, expected) => {
    expect(bulkPlan(tasks, change)).toEqual(expected);
  });
});

describe('bulkToastTitle', () => {
  const t = (_key: string, fallback: string) => fallback;
  it.each([
    [1, '1 Task'],
    [2, '2 Tasks'],
    [3, '3 Tasks'],
  ])('%i reads %s', (count, text) => {
    expect(bulkToastTitle(count, t)).toBe(text);
  });
});
