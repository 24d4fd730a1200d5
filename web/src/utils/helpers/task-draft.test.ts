import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { buildNewDraft, defaultState, mergeRemote, taskFingerprint } from './task-draft';
import type { DraftSeed, NewDraftContext } from './task-draft';

const NOW = new Date('2026-12-27T10:00:00.000Z');
const ME = { id: 'me', firstname: 'Ada' };
const PERSONAL = { id: 'personal', name: 'Ada', isPersonal: true };
const LAUNCH = { id: 'launch', name: 'Launch' };
const STATES = [
  { id: 'todo', value: 'To do', icon: 1, position: 1 },
  { id: 'back', value: '  BackLog ', icon: 100, position: 2 },
  { id: 'done', value: 'Done', icon: 132, position: 3 },
];
const findSpace = (id: string) => [PERSONAL, LAUNCH].find((space) => space.id === id);

describe('defaultState', () => {
  it.each<[string, typeof STATES, string | undefined]>([
    ['the state named backlog in any case and padding', STATES, 'back'],
    ['else the state with icon 1', [STATES[2]!, STATES[0]!], 'todo'],
    ['else the first', [STATES[2]!], 'done'],
    ['none of no states', [], undefined],
  ])('takes %s', (_, states, expected) => {
    expect(defaultState(states)?.id).toBe(expected);
  });
});

describe('buildNewDraft', () => {
  const base: NewDraftContext = { personalSpace: PERSONAL, findSpace, currentUser: ME, now: NOW };
  it.each<[string, DraftSeed, NewDraftContext, Partial<Task>]>([
    [
      'in a list route: the route space, its list, backlog, due now, me',
      {},
      { ...base, routeSpaceId: 'launch', routeListId: 'list7', states: STATES },
      {
        deadline: NOW.toISOString(),
        project: LAUNCH,
        users: [ME],
        stateProject: STATES[1],
        sprint: { id: 'list7' },
      },
    ],
    [
      'without a route: the personal space, no list, no state while states are unknown',
      {},
      base,
      { deadline: NOW.toISOString(), project: PERSONAL, users: [ME] },
    ],
    [
      'the unassigned list segment names no list',
      {},
      { ...base, routeSpaceId: 'launch', routeListId: 'unassigned' },
      { deadline: NOW.toISOString(), project: LAUNCH, users: [ME] },
    ],
    [
      'the payload wins: space, list, state, people, deadline; priority 0 kept',
      {
        name: 'Write',
        priority: 0,
        project: { id: 'other' },
        sprint: { id: 'l2' },
        stateProject: { id: 's9' },
        users: [{ id: 'u2' }],
        deadline: null,
        tags: [],
        color: '#ff0000',
        length: { hours: 2 },
      },
      { ...base, routeSpaceId: 'launch', routeListId: 'list7', states: STATES },
      {
        name: 'Write',
        priority: 0,
        color: '#ff0000',
        length: { hours: 2 },
        deadline: null,
        project: { id: 'other' },
        users: [{ id: 'u2' }],
        stateProject: { id: 's9' },
        sprint: { id: 'l2' },
      },
    ],
    [
      "a payload space other than the route's takes no route list",
      { project: { id: 'other' } },
      { ...base, routeSpaceId: 'launch', routeListId: 'list7' },
      { deadline: NOW.toISOString(), project: { id: 'other' }, users: [ME] },
    ],
  ])('%s', (_, seed, context, expected) => {
    expect(buildNewDraft(seed, context)).toEqual(expected);
  });
});

describe('mergeRemote', () => {
  const draft: Partial<Task> = {
    id: 't',
    name: 'typed',
    description: 'mine',
    priority: 1,
    isUpdated: true,
  };
  const loaded: Partial<Task> = { id: 't', name: 'remote', description: 'theirs', priority: 3 };
  it.each<[string, string[], Partial<Task>]>([
    [
      'takes every field but the description',
      [],
      { id: 't', name: 'remote', description: 'mine', priority: 3, isUpdated: true },
    ],
    [
      'keeps a protected field',
      ['name'],
      { id: 't', name: 'typed', description: 'mine', priority: 3, isUpdated: true },
    ],
  ])('%s', (_, protectedFields, expected) => {
    expect(mergeRemote(draft, loaded, protectedFields)).toEqual(expected);
  });

  it('fingerprints everything but the description', () => {
    expect(taskFingerprint({ ...loaded, description: 'x' })).toBe(taskFingerprint(loaded));
    expect(taskFingerprint({ ...loaded, name: 'x' })).not.toBe(taskFingerprint(loaded));
    expect(taskFingerprint(undefined)).toBe('');
  });
});
