import { gql } from '@apollo/client';
import { loadDevMessages, loadErrorMessages } from '@apollo/client/dev';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { InMemoryCache } from '@apollo/client';
import {
  GET_EVENTS,
  GET_EVENTS_TASKS,
  GET_TASK,
  GET_TASKS,
  GET_TASKS_CHAT,
} from '../../../js/queries';
import { createCache } from '../../startup/api/cache';
import { stateRef, taskRow, userRef } from '../../../test/fixtures';
import { watchMissingFields } from '../../../test/missing-fields';
import type { Row } from '../../../test/fixtures';
import { updateEventCache } from './calendar';
import { updateTaskCache, updateTemplateCache } from './task';

loadDevMessages();
loadErrorMessages();

type Vars = Record<string, unknown>;
const SUBTASKS = gql`
  fragment Subtasks on Task {
    id
    subtasks {
      id
    }
  }
`;
const NOW = new Date('2026-12-21T12:00:00');

function seed(cache: InMemoryCache, variables: Vars, tasks: Row[]) {
  cache.writeQuery<Record<string, unknown>>({
    query: GET_TASKS,
    variables,
    data: { getTasksNew: tasks },
  });
}

function listed(cache: InMemoryCache, variables: Vars): string[] {
  const data = cache.readQuery<{ getTasksNew: { id: string }[] }>({ query: GET_TASKS, variables });
  if (!data) throw new Error(`list ${JSON.stringify(variables)} reads incomplete`);
  return data.getTasksNew.map((t) => t.id);
}

let cache: InMemoryCache;
let missing: ReturnType<typeof watchMissingFields>;
beforeEach(() => {
  cache = createCache();
  missing = watchMissingFields();
});
afterEach(() => {
  missing.restore();
  expect(missing.messages()).toEqual([]);
});

describe('updateTaskCache on a real cache', () => {
  it('moves a task from state A to B: out of A, appended to B, kept in place in the space list', () => {
    const a = { project: 'p1', stateProject: 'sA' };
    const b = { project: 'p1', stateProject: 'sB' };
    const all = { project: 'p1' };
    seed(cache, a, [taskRow('t1'), taskRow('t2')]);
    seed(cache, b, [taskRow('t3', { stateProject: stateRef('sB') })]);
    seed(cache, all, [
      taskRow('t1'),
      taskRow('t3', { stateProject: stateRef('sB') }),
      taskRow('t2'),
    ]);

    updateTaskCache(cache, taskRow('t1', { stateProject: stateRef('sB') }), NOW);

    expect(listed(cache, a)).toEqual(['t2']);
    expect(listed(cache, b)).toEqual(['t3', 't1']);
    expect(listed(cache, all)).toEqual(['t1', 't3', 't2']);
  });

  it("keeps a parent's list of children: a new child joins, a re-parented one leaves", () => {
    const family = { project: 'p1', parentTask: 'root' };
    const parent = (id: string) => ({ parentTask: { __typename: 'Task', id, name: id } });
    seed(cache, family, [taskRow('c1', parent('root'))]);
    seed(cache, { project: 'p1' }, [taskRow('c1', parent('root'))]);

    updateTaskCache(cache, taskRow('c2', parent('root')), NOW);
    updateTaskCache(cache, taskRow('other', parent('elsewhere')), NOW);
    expect(listed(cache, family)).toEqual(['c1', 'c2']);

    updateTaskCache(cache, { __typename: 'Task', id: 'c1', parentTask: null }, NOW);
    expect(listed(cache, family)).toEqual(['c2']);
    expect(listed(cache, { project: 'p1' })).toEqual(['c1', 'c2', 'other']);
  });

  it('decides on the merged entry: a payload of time entries alone keeps the task in its column', () => {
    const a = { project: 'p1', stateProject: 'sA' };
    seed(cache, a, [taskRow('t1')]);
    updateTaskCache(
      cache,
      {
        __typename: 'Task',
        id: 't1',
        trackingTimes: [
          { __typename: 'TrackingTime', id: 'e1', duration: 60 },
          { __typename: 'TrackingTime', id: 'e2', duration: 30 },
          { __typename: 'TrackingTime', id: 'e3' },
        ],
      },
      NOW,
    );
    expect(listed(cache, a)).toEqual(['t1']);
    expect(cache.extract()['Task:t1']?.totalTrackedTime).toBe(90);
    expect(cache.extract()['Task:t1']?.trackingTimes).toEqual([
      { __ref: 'TrackingTime:e1' },
      { __ref: 'TrackingTime:e2' },
      { __ref: 'TrackingTime:e3' },
    ]);
  });

  it.each([
    [
      'a rename leaves a search list it no longer matches',
      { project: 'p1', name: ' Report ' },
      { name: 'Weekly report' },
      { name: 'Weekly notes' },
      false,
    ],
    [
      'a rename joins a search list it now matches',
      { project: 'p1', name: 'notes' },
      { name: 'Plan' },
      { name: 'Meeting NOTES' },
      true,
    ],
    [
      'assignees {x, y} join the list for [y, x]',
      { project: 'p1', assignees: ['y', 'x'] },
      { users: [] },
      { users: [userRef('x'), userRef('y')] },
      true,
    ],
    [
      'assignees {x, y} stay out of the list for [x]',
      { project: 'p1', assignees: ['x'] },
      { users: [userRef('x')] },
      { users: [userRef('x'), userRef('y')] },
      false,
    ],
    [
      'a deadline moved to next month leaves next7days',
      { project: 'p1', duedate: 'next7days' },
      { deadline: '2026-12-22T09:00:00' },
      { deadline: '2027-01-20T09:00:00' },
      false,
    ],
    [
      'a deadline moved to next month joins later',
      { project: 'p1', duedate: 'later' },
      { deadline: '2026-12-22T09:00:00' },
      { deadline: '2027-01-20T09:00:00' },
      true,
    ],
    [
      'every "recently" list keeps a task whose deadline moved',
      { project: 'p1', duedate: 'recently' },
      { deadline: '2026-12-22T09:00:00' },
      { deadline: '2027-01-20T09:00:00' },
      true,
    ],
    [
      'a teammate’s task never enters "Your work" (recently with assignees)',
      { project: 'p1', duedate: 'recently', assignees: ['me'] },
      { users: [userRef('me')] },
      { users: [userRef('mate')] },
      false,
    ],
    [
      'a task moved to another space leaves the old space',
      { project: 'p1' },
      {},
      { project: { __typename: 'Project', id: 'p2' } },
      false,
    ],
    ['a task made a template leaves its board', { project: 'p1' }, {}, { isTemplate: true }, false],
    [
      'sorting arguments never decide membership',
      { project: 'p1', sort: 'name', sortDirection: 'desc' },
      {},
      { name: 'Renamed' },
      true,
    ],
  ] as [string, Vars, Vars, Vars, boolean][])('%s', (_title, variables, before, after, member) => {
    seed(cache, variables, [taskRow('t0', before), taskRow('t1', before)]);
    // The list's existing other member shows that the writer keeps what it does not decide.
    updateTaskCache(cache, taskRow('t1', after), NOW);
    const ids = listed(cache, variables);
    expect(ids.includes('t1')).toBe(member);
  });

  it('never lists a template, even a brand-new one that matches every argument', () => {
    const vars = [
      { project: 'p1' },
      { project: 'p1', stateProject: 'sA' },
      { project: 'p1', duedate: 'recently' },
    ];
    for (const v of vars) seed(cache, v, []);
    updateTaskCache(cache, taskRow('tpl', { isTemplate: true }), NOW);
    for (const v of vars) expect(listed(cache, v)).toEqual([]);
  });

  it('takes a deleted task out of every list, the chat-only list too, and drops it', () => {
    const vars = [{ project: 'p1' }, { project: 'p1', stateProject: 'sA' }];
    for (const v of vars) seed(cache, v, [taskRow('t1'), taskRow('t2')]);
    cache.writeQuery<Record<string, unknown>>({
      query: GET_TASKS_CHAT,
      data: {
        getTasksNew: [
          {
            __typename: 'Task',
            id: 't1',
            name: 'Task t1',
            cover: null,
            color: '#fff',
            unread: 2,
            updated: null,
            lastMessage: null,
            createdAt: 'x',
            stateProject: { __typename: 'StateProject', id: 'sA', icon: 1 },
            project: { __typename: 'Project', id: 'p1' },
          },
        ],
      },
    });
    updateTaskCache(
      cache,
      { __typename: 'Task', id: 't1', deletedAt: '2026-12-21T11:00:00.000Z' },
      NOW,
    );
    for (const v of vars) expect(listed(cache, v)).toEqual(['t2']);
    expect(
      cache.readQuery<{ getTasksNew: unknown[] }>({ query: GET_TASKS_CHAT })?.getTasksNew,
    ).toEqual([]);
    expect(cache.extract()['Task:t1']).toBeUndefined();
  });

  it('leaves the chat-only list alone on an ordinary edit and points getTask at the task', () => {
    cache.writeQuery<Record<string, unknown>>({
      query: GET_TASKS_CHAT,
      data: { getTasksNew: [] },
    });
    cache.writeQuery<Record<string, unknown>>({
      query: GET_TASK,
      variables: { id: 't1' },
      data: {
        getTask: {
          ...taskRow('t1'),
          preview: null,
          description: null,
          cover: null,
          logo: null,
          length: null,
          githubLinks: [],
          trackingTimes: [],
        },
      },
    });
    updateTaskCache(cache, taskRow('t1', { name: 'Renamed' }), NOW);
    expect(
      cache.readQuery<{ getTasksNew: unknown[] }>({ query: GET_TASKS_CHAT })?.getTasksNew,
    ).toEqual([]);
    expect(
      cache.readQuery<{ getTask: { name: string } }>({ query: GET_TASK, variables: { id: 't1' } })
        ?.getTask.name,
    ).toBe('Renamed');
  });

  it('changes nothing for a payload without id', () => {
    seed(cache, { project: 'p1' }, [taskRow('t1')]);
    const before = JSON.stringify(cache.extract());
    updateTaskCache(cache, { name: 'orphan' }, NOW);
    expect(JSON.stringify(cache.extract())).toBe(before);
  });
});

describe('updateTemplateCache', () => {
  it('appends a template subtask to its parent once', () => {
    cache.writeFragment({
      id: 'Task:root',
      fragment: SUBTASKS,
      data: { __typename: 'Task', id: 'root', subtasks: [] },
    });
    const sub = {
      __typename: 'Task' as const,
      id: 's1',
      name: 'Step',
      parentTask: { __typename: 'Task' as const, id: 'root' },
    };
    updateTemplateCache(cache, sub);
    updateTemplateCache(cache, sub);
    expect(cache.extract()['Task:root']?.subtasks).toEqual([{ __ref: 'Task:s1' }]);
  });
});

describe('updateEventCache', () => {
  const row = (location: string, start: string) => ({
    __typename: 'EventCalendar',
    title: 'Old',
    description: null,
    start,
    end: start,
    location,
    calendar: 'tasks',
    project: { __typename: 'Project', id: 'p1' },
  });
  type Rows = { getEventsTasks: { location: string; start: string; title: string }[] };

  it('replaces a task’s calendar row when its deadline changes, instead of adding one', () => {
    cache.writeQuery<Record<string, unknown>>({
      query: GET_EVENTS_TASKS,
      data: {
        getEventsTasks: [
          row('t1', '2026-12-22T09:00:00.000Z'),
          row('t2', '2026-12-23T09:00:00.000Z'),
        ],
      },
    });
    updateEventCache(cache, taskRow('t1', { name: 'Ship', deadline: '2026-12-30T09:00:00.000Z' }));
    const rows = cache.readQuery<Rows>({ query: GET_EVENTS_TASKS })!.getEventsTasks;
    expect(rows.map((r) => [r.location, r.start, r.title])).toEqual([
      ['t1', '2026-12-30T09:00:00.000Z', 'Ship'],
      ['t2', '2026-12-23T09:00:00.000Z', 'Old'],
    ]);
  });

  it.each([
    ['a cleared deadline removes the row', { deadline: null }, ['t2']],
    ['a rename without a deadline keeps the row, renamed', { name: 'Renamed' }, ['t1', 't2']],
  ])('%s', (_title, change, locations) => {
    cache.writeQuery<Record<string, unknown>>({
      query: GET_TASKS,
      variables: { project: 'p1' },
      data: { getTasksNew: [taskRow('t1', { deadline: '2026-12-22T09:00:00.000Z' })] },
    });
    cache.writeQuery<Record<string, unknown>>({
      query: GET_EVENTS_TASKS,
      data: {
        getEventsTasks: [
          row('t1', '2026-12-22T09:00:00.000Z'),
          row('t2', '2026-12-23T09:00:00.000Z'),
        ],
      },
    });
    updateEventCache(cache, { __typename: 'Task', id: 't1', ...change });
    const rows = cache.readQuery<Rows>({ query: GET_EVENTS_TASKS })!.getEventsTasks;
    expect(rows.map((r) => r.location)).toEqual(locations);
  });

  it('tells a task from an event by its type name: a task without deadline never becomes an event', () => {
    cache.writeQuery<Record<string, unknown>>({ query: GET_EVENTS, data: { getEvents: [] } });
    updateEventCache(cache, { __typename: 'Task', id: 't9', name: 'No deadline here' });
    expect(cache.readQuery<{ getEvents: unknown[] }>({ query: GET_EVENTS })?.getEvents).toEqual([]);
    expect(cache.extract()['Event:t9']).toBeUndefined();
  });

  it('puts a new event at the front of every event list', () => {
    const ev = (id: string) => ({
      __typename: 'Event' as const,
      id,
      title: id,
      description: '',
      startDate: 'x',
      endDate: 'x',
      type: 'Event',
      recurring: '',
      meet: null,
      author: { __typename: 'User' as const, id: 'u1' },
      usersInvited: [],
      usersAccepted: [],
      usersRejected: [],
      deletedAt: null,
    });
    cache.writeQuery<Record<string, unknown>>({
      query: GET_EVENTS,
      data: { getEvents: [ev('e1')] },
    });
    updateEventCache(cache, ev('e2'));
    updateEventCache(cache, ev('e1'));
    expect(
      cache
        .readQuery<{ getEvents: { id: string }[] }>({ query: GET_EVENTS })
        ?.getEvents.map((e) => e.id),
    ).toEqual(['e2', 'e1']);
  });
});
