process.env.TZ = 'Europe/Berlin';

import { describe, expect, it } from 'vitest';
import type { StateType, Task } from '../../js/types';
import type { Grouping } from './board-vocabulary';
import {
  type ColumnFilters,
  type TaskColumn,
  type TaskNarrowing,
  columnMembers,
  narrowColumnTasks,
  taskColumnOf,
  type PendingDrop,
  withPendingDrops,
} from './column-tasks';

const now = new Date('2026-12-21T15:00:00+01:00');
const todo = { id: 'sTodo', value: 'To do' };
const done = { id: 'sDone', value: 'Done' };

function task(id: string, fields: Partial<Task> = {}): Task {
  return { __typename: 'Task', id, name: id, stateProject: todo, positionSection: 1, ...fields };
}

const rows: Task[] = [
  task('plain'),
  task('stateless', { stateProject: null }),
  task('in-done', { stateProject: done, completedAt: '2026-12-21T09:00:00+01:00' }),
  task('old-done', { stateProject: done, completedAt: '2026-11-01T09:00:00+01:00' }),
  task('in-q1', { sprint: { id: 'q1' } }),
  task('in-q2', { sprint: { id: 'q2' } }),
  task('due-today', { deadline: '2026-12-21T18:00:00+01:00' }),
  task('overdue', { deadline: '2026-12-20T23:59:00+01:00' }),
  task('Urgent Report', { priority: 3, positionSection: 0 }),
];
const ids = (list: readonly Task[]) => list.map((t) => t.id);

describe('columnMembers', () => {
  it.each<[string, TaskNarrowing, string[]]>([
    [
      '(1) only tasks with a state',
      {},
      ['plain', 'in-done', 'old-done', 'in-q1', 'in-q2', 'due-today', 'overdue', 'Urgent Report'],
    ],
    ['(2) the column state only', { stateProject: 'sDone' }, ['in-done', 'old-done']],
    ['(3) a list keeps its own tasks', { listId: 'q1' }, ['in-q1']],
    [
      '(3) "unassigned" keeps tasks outside every list',
      { listId: 'unassigned', stateProject: 'sTodo' },
      ['plain', 'due-today', 'overdue', 'Urgent Report'],
    ],
    ['(4) the due bucket', { duedate: 'overdue' }, ['overdue']],
    ['(4) "today" by the local date', { duedate: 'today', listId: 'unassigned' }, ['due-today']],
    [
      '(4) "recently" narrows nothing',
      { duedate: 'recently', stateProject: 'sTodo', listId: 'unassigned' },
      ['plain', 'due-today', 'overdue', 'Urgent Report'],
    ],
  ])('%s', (_case, narrowing, expected) => {
    expect(ids(columnMembers(rows, narrowing, now))).toEqual(expected);
  });
});

describe('narrowColumnTasks', () => {
  const base: ColumnFilters = { filter: 'all', completed: 'week', order: '', group: 'section' };
  it.each<[string, TaskNarrowing, ColumnFilters | undefined, string[]]>([
    ['no settings: the members', { stateProject: 'sDone' }, undefined, ['in-done', 'old-done']],
    ['(5) the completed window', { stateProject: 'sDone' }, base, ['in-done']],
    ['(5) the filter', { stateProject: 'sTodo' }, { ...base, filter: 'urgent' }, ['Urgent Report']],
    [
      '(5) the search, trimmed and in any case',
      {},
      { ...base, search: '  urgent REP ' },
      ['Urgent Report'],
    ],
    ['(5) a search that nothing matches', {}, { ...base, search: 'zzz' }, []],
    [
      // Position 0 means unpositioned, which sorts last; equal positions go by id.
      '(6) an order sorts by position, unpositioned last, equal ones by id',
      { stateProject: 'sTodo', listId: 'unassigned' },
      { ...base, order: 'default' },
      ['due-today', 'overdue', 'plain', 'Urgent Report'],
    ],
    [
      '(6) no order keeps the service order',
      { stateProject: 'sTodo', listId: 'unassigned' },
      base,
      ['plain', 'due-today', 'overdue', 'Urgent Report'],
    ],
  ])('%s', (_case, narrowing, filters, expected) => {
    expect(ids(narrowColumnTasks(rows, narrowing, filters, now.getTime()))).toEqual(expected);
  });
});

describe('taskColumnOf', () => {
  it.each<[Grouping, Pick<StateType, 'id' | 'value' | 'ids'>, TaskColumn]>([
    ['section', { id: 's1', value: 'To do' }, { id: 's1', stateProject: 's1' }],
    ['duedate', { id: '3', value: 'overdue' }, { id: '3', duedate: 'overdue' }],
    ['assignee', { id: 'a-b', ids: ['b', 'a'] }, { id: 'a-b', assignees: ['b', 'a'] }],
    ['assignee', { id: 'no-assignees' }, { id: 'no-assignees', assignees: [] }],
  ])('%s column %j', (grouping, column, expected) => {
    expect(taskColumnOf(grouping, column)).toEqual(expected);
  });
});

describe('withPendingDrops', () => {
  const [a, b, x] = ['a', 'b', 'x'].map((id) => task(id));
  const moved = (taskId: string, from: string, to: string, index: number): PendingDrop => ({
    taskId,
    from,
    to,
    index,
    row: task(taskId, { positionSection: 99 }),
  });
  const newer = task('x', { name: 'renamed' });

  it.each<[string, string, Task[], PendingDrop[], string[]]>([
    [
      'a card let go here stands at its index',
      'c2',
      [a!, b!],
      [moved('x', 'c1', 'c2', 1)],
      ['a', 'x', 'b'],
    ],
    ['at the end of the column', 'c2', [a!, b!], [moved('x', 'c1', 'c2', 2)], ['a', 'b', 'x']],
    ['an index past the end is the end', 'c2', [a!], [moved('x', 'c1', 'c2', 9)], ['a', 'x']],
    [
      'the column it left no longer shows it',
      'c1',
      [a!, x!, b!],
      [moved('x', 'c1', 'c2', 0)],
      ['a', 'b'],
    ],
    [
      'a reorder within one column',
      'c1',
      [x!, a!, b!],
      [moved('x', 'c1', 'c1', 2)],
      ['a', 'b', 'x'],
    ],
    [
      'once the cache has the move it is not shown twice',
      'c2',
      [a!, x!, b!],
      [moved('x', 'c1', 'c2', 0)],
      ['x', 'a', 'b'],
    ],
    [
      'two drops into one column',
      'c2',
      [a!],
      [moved('x', 'c1', 'c2', 0), moved('c', 'c3', 'c2', 2)],
      ['x', 'a', 'c'],
    ],
  ])('%s', (_what, column, tasks, drops, expected) => {
    expect(ids(withPendingDrops(column, tasks, drops))).toEqual(expected);
  });

  it('places the row the cache holds once it has the move, else the dropped row', () => {
    const drop = moved('x', 'c1', 'c2', 0);
    expect(withPendingDrops('c2', [a!], [drop])[0]).toBe(drop.row);
    expect(withPendingDrops('c2', [a!, newer], [drop])[0]).toBe(newer);
  });

  it('leaves a column that no drop concerns as it was', () => {
    const tasks = [a!, b!];
    expect(withPendingDrops('c9', tasks, [moved('x', 'c1', 'c2', 0)])).toBe(tasks);
    expect(ids(tasks)).toEqual(['a', 'b']);
  });
});
