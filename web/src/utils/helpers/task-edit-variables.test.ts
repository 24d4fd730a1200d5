import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { editVariables } from './task-edit-variables';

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
  ])('%s', (_label, partial, expected) => {
    expect(editVariables('t1', partial)).toEqual({ id: 't1', ...expected });
  });
});
