// The time zone is pinned before any date is made, so the buckets' midnights are Berlin's.
process.env.TZ = 'Europe/Berlin';

import { describe, expect, it } from 'vitest';
import { dueBucket, taskInVariant } from './task-rule';
import type { TaskFacts } from './task-rule';

describe('dueBucket', () => {
  it('runs in the pinned time zone', () => {
    expect(new Date('2026-07-01T12:00:00Z').getTimezoneOffset()).toBe(-120);
    expect(new Date('2026-12-21T12:00:00Z').getTimezoneOffset()).toBe(-60);
  });

  const now = new Date('2026-12-21T15:00:00+01:00');
  it.each([
    ['no deadline', null, 'unassigned'],
    ['empty deadline', '', 'unassigned'],
    ['unreadable deadline', 'soon', 'unassigned'],
    ['yesterday evening', '2026-12-20T23:59:00+01:00', 'overdue'],
    ['a minute past local midnight today', '2026-12-21T00:01:00+01:00', 'today'],
    ['earlier today, already past', '2026-12-21T09:00:00+01:00', 'today'],
    ['late tonight', '2026-12-21T23:59:00+01:00', 'today'],
    ['tomorrow', '2026-12-22T10:00:00+01:00', 'next7days'],
    ['midnight starting the seventh day ahead', '2026-12-28T00:00:00+01:00', 'next7days'],
    ['a minute after that midnight', '2026-12-28T00:01:00+01:00', 'later'],
    ['next month', '2027-01-20T09:00:00+01:00', 'later'],
    ['a Date object', new Date('2026-12-23T08:00:00+01:00'), 'next7days'],
    // 23:30 UTC on the 20th is already the 21st in Berlin.
    ['UTC text on the previous UTC day', '2026-12-20T23:30:00.000Z', 'today'],
  ] as const)('%s → %s', (_case, deadline, bucket) => {
    expect(dueBucket(deadline, now)).toBe(bucket);
  });

  it('keeps the seven-day window on calendar days across a daylight-saving change', () => {
    const beforeSpring = new Date('2027-03-24T12:00:00+01:00');
    expect(dueBucket('2027-03-31T00:00:00+02:00', beforeSpring)).toBe('next7days');
    expect(dueBucket('2027-03-31T00:30:00+02:00', beforeSpring)).toBe('later');
  });
});

describe('taskInVariant', () => {
  const now = new Date('2026-12-21T15:00:00+01:00');
  const base: TaskFacts = {
    id: 't1',
    name: 'Weekly Report',
    isTemplate: false,
    deletedAt: null,
    deadline: '2026-12-22T10:00:00+01:00',
    project: { id: 'p1' },
    stateProject: { id: 'sA' },
    users: [{ id: 'x' }, { id: 'y' }],
  };

  it.each<[string, Partial<TaskFacts>, Record<string, unknown>, boolean]>([
    ['no arguments: every task', {}, {}, true],
    ['same space, no grouping', {}, { project: 'p1' }, true],
    ['other space', {}, { project: 'p2' }, false],
    ['space given as a bare id', { project: 'p1' }, { project: 'p1' }, true],
    ['space not known yet decides nothing', { project: undefined }, { project: 'p2' }, true],
    ['no space at all is another space', { project: null }, { project: 'p1' }, false],
    ['state (section) matches', {}, { project: 'p1', stateProject: 'sA' }, true],
    ['state (section) differs', {}, { project: 'p1', stateProject: 'sB' }, false],
    ['task without state in a state list', { stateProject: null }, { stateProject: 'sA' }, false],
    ['due bucket matches', {}, { duedate: 'next7days' }, true],
    ['due bucket differs', {}, { duedate: 'today' }, false],
    ['no deadline is the unassigned column', { deadline: null }, { duedate: 'unassigned' }, true],
    ['"recently" takes any deadline', { deadline: null }, { duedate: 'recently' }, true],
    ['assignees: same set, other order', {}, { assignees: ['y', 'x'] }, true],
    ['assignees: a subset is not the set', {}, { assignees: ['x'] }, false],
    ['assignees: a superset is not the set', {}, { assignees: ['x', 'y', 'z'] }, false],
    ['assignees: [] is the no-assignees column', { users: [] }, { assignees: [] }, true],
    ['assignees: [] excludes assigned tasks', {}, { assignees: [] }, false],
    [
      '"recently" with assignees still tests the assignees',
      {},
      { duedate: 'recently', assignees: ['me'] },
      false,
    ],
    [
      '"recently" with my own task',
      { users: [{ id: 'me' }] },
      { duedate: 'recently', assignees: ['me'] },
      true,
    ],
    ['state and assignees both must hold', {}, { stateProject: 'sA', assignees: ['x'] }, false],
    ['search text, trimmed and case-blind', {}, { name: '  REPORT ' }, true],
    ['search text not in the name', {}, { name: 'notes' }, false],
    ['empty search text matches all', {}, { name: '   ' }, true],
    ['template: never listed', { isTemplate: true }, {}, false],
    [
      'template: not even in its own space and state',
      { isTemplate: true },
      { project: 'p1', stateProject: 'sA' },
      false,
    ],
    ['deleted: never listed', { deletedAt: '2026-12-20T10:00:00Z' }, { project: 'p1' }, false],
    ['chat-only list: never by the rule', {}, { onlyChat: true }, false],
    ['sort never matters', {}, { project: 'p1', sort: 'deadline', sortDirection: 'asc' }, true],
    // Tags, lists and parents are no list arguments: changing them never moves a task.
    [
      'tags do not decide',
      { tags: [{ id: 'tag' }] } as Partial<TaskFacts>,
      { project: 'p1', stateProject: 'sA' },
      true,
    ],
    [
      'a list (sprint) does not decide',
      { sprint: { id: 'l1' } } as Partial<TaskFacts>,
      { project: 'p1' },
      true,
    ],
    [
      'a parent does not decide a list without a parent filter',
      { parentTask: { id: 'parent' } },
      { project: 'p1' },
      true,
    ],
    ['parent filter: a child', { parentTask: { id: 'parent' } }, { parentTask: 'parent' }, true],
    ['parent filter: a bare id', { parentTask: 'parent' }, { parentTask: 'parent' }, true],
    [
      'parent filter: another parent',
      { parentTask: { id: 'p9' } },
      { parentTask: 'parent' },
      false,
    ],
    ['parent filter: a top-level task', { parentTask: null }, { parentTask: 'parent' }, false],
    [
      'parent filter: an unknown parent',
      { parentTask: undefined },
      { parentTask: 'parent' },
      false,
    ],
    [
      'parent filter and space both hold',
      { parentTask: { id: 'parent' } },
      { project: 'p2', parentTask: 'parent' },
      false,
    ],
  ])('%s', (_case, change, args, member) => {
    expect(taskInVariant({ ...base, ...change }, args, now)).toBe(member);
  });
});
