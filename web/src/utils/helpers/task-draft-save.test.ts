import { describe, expect, it } from 'vitest';
import type { EdiTaskVariables, Task, TrackingTime } from '../../js/types';
import { diffTimeEntries, toEdiTaskVariables } from './task-draft-save';

describe('toEdiTaskVariables', () => {
  it.each<[string, Partial<Task>, EdiTaskVariables | null]>([
    [
      'references by id',
      {
        stateProject: { id: 's1', value: 'Doing' },
        users: [{ id: 'u1' }, { id: 'u2' }],
        tags: [{ id: 'g1' }],
        sprint: { id: 'l1' },
        files: [{ id: 'f1' }] as Task['files'],
        parentTask: { id: 'p1' },
      },
      {
        id: 't',
        stateProject: 's1',
        users: ['u1', 'u2'],
        tags: ['g1'],
        sprint: 'l1',
        files: ['f1'],
        parentTask: 'p1',
      },
    ],
    ['a list set to null stays null', { sprint: null }, { id: 't', sprint: null }],
    [
      'plain fields unchanged, priority 0 kept, cover null',
      {
        name: 'N',
        priority: 0,
        cover: null,
        length: { hours: 1 },
        deadline: '2026-12-28T00:00:00.000Z',
      },
      {
        id: 't',
        name: 'N',
        priority: 0,
        cover: null,
        length: { hours: 1 },
        deadline: '2026-12-28T00:00:00.000Z',
      },
    ],
    [
      'a new space as newproject, its empty state not sent',
      { project: { id: 'p2', name: 'Other' }, stateProject: undefined },
      { id: 't', newproject: 'p2' },
    ],
    ["the update's own id", { id: 'other', priority: 2 }, { id: 'other', priority: 2 }],
    [
      'nothing for the description, the time entries and the draft flag',
      { description: 'x', trackingTimes: [], isUpdated: true },
      null,
    ],
  ])('%s', (_, update, expected) => {
    expect(toEdiTaskVariables(update, 't')).toEqual(expected);
  });
});

describe('diffTimeEntries', () => {
  const e = (id: string): TrackingTime => ({ id, duration: 60 });
  it.each<[string, TrackingTime[] | undefined, TrackingTime[], string[], string[]]>([
    ['a new entry', [e('a')], [e('a'), e('b')], ['b'], []],
    ['a gone entry', [e('a'), e('b')], [e('b')], [], ['a']],
    ['both at once', [e('a')], [e('b')], ['b'], ['a']],
    ['an entry being sent already is not new', [e('a'), e('b')], [e('a'), e('b')], [], []],
    ['no saved list', undefined, [e('a')], ['a'], []],
  ])('%s', (_, saved, next, added, removed) => {
    const diff = diffTimeEntries(saved, next);
    expect(diff.added.map((x) => x.id)).toEqual(added);
    expect(diff.removed.map((x) => x.id)).toEqual(removed);
  });
});
