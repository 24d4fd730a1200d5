import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { editVariables, lengthInput } from './task-edit-variables';

describe('editVariables', () => {
  it.each<[string, Partial<Task>, object]>([
    ['a state', { id: 't', stateProject: { id: 's2', value: 'doing' } }, { stateProject: 's2' }],
    ['people', { users: [{ id: 'a' }, { id: 'b', firstname: 'Ben' }] }, { users: ['a', 'b'] }],
    ['no people', { users: [] }, { users: [] }],
    ['tags', { tags: [{ id: 'x', name: 'bug' }, {}] }, { tags: ['x'] }],
    ['a list', { sprint: { id: 'l1', name: 'Sprint' } }, { sprint: 'l1' }],
    ['no list', { sprint: null }, { sprint: null }],
    ['priority 0, which is a priority', { priority: 0 }, { priority: 0 }],
    ['no priority', { priority: null }, { priority: null }],
    ['a cleared deadline', { deadline: null }, { deadline: null }],
    [
      'a recurrence switched off',
      { recurrentFrequency: null, recurrentAmount: null },
      { recurrentFrequency: null, recurrentAmount: null },
    ],
    [
      'a recurrence with its first date',
      { deadline: '2026-03-01T00:00:00.000Z', recurrentFrequency: 'days', recurrentAmount: 3 },
      { deadline: '2026-03-01T00:00:00.000Z', recurrentFrequency: 'days', recurrentAmount: 3 },
    ],
    ['an estimate', { length: { days: 1, hours: 2 } }, { length: { days: 1, hours: 2 } }],
    [
      'an estimate read from the cache',
      { length: { __typename: 'Length', hours: 2 } },
      { length: { hours: 2 } },
    ],
    ['no estimate', { length: null }, { length: null }],
  ])('%s', (_label, partial, expected) => {
    expect(editVariables('t1', partial)).toEqual({ id: 't1', ...expected });
  });
});

describe('lengthInput', () => {
  it.each<[string, Parameters<typeof lengthInput>[0], ReturnType<typeof lengthInput>]>([
    ['none', undefined, null],
    ['null', null, null],
    [
      'the four units',
      { weeks: 1, days: 2, hours: 3, minutes: 4 },
      { weeks: 1, days: 2, hours: 3, minutes: 4 },
    ],
    [
      'without its type name',
      { __typename: 'Length', hours: 2, minutes: 30 },
      { hours: 2, minutes: 30 },
    ],
    // The service answers unset units as null; they go back as null, which it takes.
    [
      'unset units as the service answers them',
      { __typename: 'Length', weeks: null, days: null, hours: 2, minutes: null } as never,
      { weeks: null, days: null, hours: 2, minutes: null } as never,
    ],
    ['nothing else it carries', { hours: 1, seconds: 5 } as never, { hours: 1 }],
  ])('%s', (_label, length, expected) => {
    expect(lengthInput(length)).toStrictEqual(expected);
  });
});
