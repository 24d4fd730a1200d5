process.env.TZ = 'Europe/Berlin';

import { describe, expect, it } from 'vitest';
import type { StateType, Task } from '../../js/types';
import {
  type ColumnModel,
  assigneeColumns,
  createAssigneeKey,
  deriveColumnModel,
  dueDateColumns,
} from './column-model';

const now = new Date('2026-12-21T15:00:00+01:00');
const todo: StateType = { id: 'sTodo', value: 'To do', position: 1, icon: 1 };
const done: StateType = { id: 'sDone', value: 'COMPLETED', position: 2, icon: 3 };
const space = { id: 'p1' };
const ann = { id: 'u2', firstname: 'Ann' };
const bob = { id: 'u10', firstname: 'Bob' };

function task(id: string, fields: Partial<Task> = {}): Task {
  return { id, name: id, stateProject: todo, project: space, positionSection: 1, ...fields };
}

const rows: Task[] = [
  task('plain'),
  task('stateless', { stateProject: null, deadline: '2026-12-21T18:00:00+01:00' }),
  task('finished', { stateProject: done, deadline: '2026-12-21T18:00:00+01:00' }),
  task('today', { deadline: '2026-12-21T18:00:00+01:00', users: [ann, bob] }),
  task('overdue', { deadline: '2026-12-20T23:59:00+01:00', users: [bob, ann] }),
  task('soon', { deadline: '2026-12-28T00:00:00+01:00', users: [bob] }),
  task('far', { deadline: '2026-12-28T00:00:00.001+01:00', priority: 3 }),
  task('spaceless', { project: null, deadline: '2026-12-21T18:00:00+01:00' }),
];

const summary = (columns: ColumnModel[]) =>
  columns.map((column) => [column.id, column.tasks.map((t) => t.id), column.nTasks]);

describe('createAssigneeKey', () => {
  it.each<[string, { id?: string }[] | null, string]>([
    ['nobody', [], 'no-assignees'],
    ['no list', null, 'no-assignees'],
    ['one', [{ id: 'u2' }], 'u2'],
    ['ids sorted as strings', [{ id: 'u2' }, { id: 'u10' }], 'u10-u2'],
    ['any order gives the same key', [{ id: 'u10' }, { id: 'u2' }], 'u10-u2'],
    ['references without id are ignored', [{}, { id: 'u2' }], 'u2'],
  ])('%s', (_name, users, key) => {
    expect(createAssigneeKey(users)).toBe(key);
  });
});

describe('dueDateColumns', () => {
  it('makes the five columns with their target days at local midnight', () => {
    expect(dueDateColumns(now)).toEqual([
      { id: '1', value: 'today', icon: 2, position: 1, date: now.toISOString() },
      {
        id: '2',
        value: 'next7days',
        icon: 2,
        position: 2,
        date: new Date('2026-12-28T00:00:00+01:00').toISOString(),
      },
      {
        id: '3',
        value: 'overdue',
        icon: 2,
        position: 3,
        date: new Date('2026-12-20T00:00:00+01:00').toISOString(),
      },
      {
        id: '4',
        value: 'later',
        icon: 2,
        position: 4,
        date: new Date('2027-01-04T00:00:00+01:00').toISOString(),
      },
      { id: '5', value: 'unassigned', icon: 2, position: 5 },
    ]);
  });

  it('leaves out "No Due Date" outside the tasks screen', () => {
    expect(dueDateColumns(now, false).map((c) => c.value)).toEqual([
      'today',
      'next7days',
      'overdue',
      'later',
    ]);
  });
});

describe('assigneeColumns', () => {
  it('puts the same people in any order in one column titled in the first task’s order', () => {
    const columns = assigneeColumns([
      task('a', { users: [ann, bob], positionAsignee: 7 }),
      task('b', { users: [bob, ann], positionAsignee: 3 }),
      task('c', { stateProject: null, users: [bob] }),
      task('d'),
    ]);
    expect(columns).toEqual([
      {
        id: 'u10-u2',
        icon: 6,
        position: 7,
        value: 'Ann, Bob',
        users: [ann, bob],
        ids: ['u2', 'u10'],
      },
      { id: 'no-assignees', icon: 6, position: 0, value: 'No Assignees', users: [], ids: [] },
    ]);
  });
});

describe('deriveColumnModel', () => {
  it.each<[string, Parameters<typeof deriveColumnModel>[0], ReturnType<typeof summary>]>([
    [
      'section: by state, state-less tasks dropped, counted before the search',
      {
        grouping: 'section',
        states: [todo, done],
        tasks: rows,
        filters: { search: ' TOD ', completed: 'all' },
        now,
      },
      [
        ['sTodo', ['today'], 6],
        ['sDone', [], 1],
      ],
    ],
    [
      'section: the list segment narrows the members',
      {
        grouping: 'section',
        states: [todo],
        tasks: [task('a', { sprint: { id: 'q1' } }), task('b')],
        listId: 'unassigned',
        now,
      },
      [['sTodo', ['b'], 1]],
    ],
    [
      'duedate: completed, state-less and space-less tasks dropped; the bucket rule',
      { grouping: 'duedate', states: [], tasks: rows, now },
      [
        ['1', ['today'], 1],
        ['2', ['soon'], 1],
        ['3', ['overdue'], 1],
        ['4', ['far'], 1],
        ['5', ['plain'], 1],
      ],
    ],
    [
      'duedate: the filter narrows what shows, not the count',
      { grouping: 'duedate', states: [], tasks: rows, filters: { filter: 'urgent' }, now },
      [
        ['1', [], 1],
        ['2', [], 1],
        ['3', [], 1],
        ['4', ['far'], 1],
        ['5', [], 1],
      ],
    ],
    [
      'assignee: one column per set, from the filtered tasks, counted over all',
      {
        grouping: 'assignee',
        states: [],
        tasks: rows,
        filters: { search: 'o', completed: 'all' },
        now,
      },
      [
        ['u10-u2', ['today', 'overdue'], 2],
        ['u10', ['soon'], 1],
      ],
    ],
    ['an unknown grouping has no columns', { grouping: 'other', states: [todo], tasks: rows }, []],
  ])('%s', (_name, input, expected) => {
    expect(summary(deriveColumnModel(input))).toEqual(expected);
  });

  it('keeps a completed task out of every due-date column in any letter case', () => {
    for (const value of ['completed', 'Completed', 'COMPLETED']) {
      const columns = deriveColumnModel({
        grouping: 'duedate',
        states: [],
        tasks: [task('x', { stateProject: { id: 's', value } })],
        now,
      });
      expect(columns.flatMap((c) => c.tasks)).toEqual([]);
      expect(columns.map((c) => c.nTasks)).toEqual([0, 0, 0, 0, 0]);
    }
  });

  it('orders each column’s tasks when the settings name an order', () => {
    const columns = deriveColumnModel({
      grouping: 'section',
      states: [todo],
      tasks: [task('t1', { name: 'Beta' }), task('t2', { name: 'alpha' })],
      filters: { order: 'name', asc: true },
      now,
    });
    expect(columns[0]!.tasks.map((t) => t.id)).toEqual(['t2', 't1']);
  });
});
