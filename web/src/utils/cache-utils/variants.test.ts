import { describe, expect, it, vi } from 'vitest';
import { GET_TASKS } from '../../js/queries';
import { createCache } from '../startup/api/cache';
import { taskRow } from '../../test/fixtures';
import {
  updateFileCache,
  updateMessageCache,
  updateTaskCache,
  updateUserCache,
} from './update-utils';
import { forEachVariant, parseVariantArgs } from './variants';

describe('parseVariantArgs', () => {
  it.each([
    [
      'getTasksNew:{"project":"p1","assignees":[]}',
      'getTasksNew',
      { project: 'p1', assignees: [] },
    ],
    ['getUsers({"project":"p1"})', 'getUsers', { project: 'p1' }],
    ['getProjects', 'getProjects', {}],
    ['getTasksNew:{}', 'getTasksNew', {}],
    ['getTasksNew:not json', 'getTasksNew', {}],
  ])('%s', (storeFieldName, fieldName, args) => {
    expect(parseVariantArgs(storeFieldName, fieldName)).toEqual(args);
  });

  it('visits each stored variant of a field once, with its key arguments only', () => {
    const cache = createCache();
    for (const variables of [
      { project: 'p1', first: 10, skip: 0 },
      { project: 'p1', first: 10, skip: 10 },
      { project: 'p1', stateProject: 's1' },
    ]) {
      cache.writeQuery({ query: GET_TASKS, variables, data: { getTasksNew: [taskRow('t1')] } });
    }
    const seen: unknown[] = [];
    forEachVariant(cache, 'getTasksNew', ({ args }) => {
      seen.push(args);
      return undefined;
    });
    expect(seen).toEqual([{ project: 'p1' }, { project: 'p1', stateProject: 's1' }]);
  });
});

describe('writer failures', () => {
  it.each([
    ['task', () => updateTaskCache, { id: 't1', name: 'x' }],
    ['file', () => updateFileCache, { id: 'f1', name: 'x' }],
    ['user', () => updateUserCache, { id: 'u1', firstname: 'x' }],
    ['message', () => updateMessageCache, { id: 'm1', body: 'x' }],
  ] as const)(
    'the %s writer logs its own error and leaves the caller running',
    (what, writer, payload) => {
      const cache = createCache();
      vi.spyOn(cache, 'writeFragment').mockImplementation(() => {
        throw new Error('store refused');
      });
      const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
      expect(() => (writer() as (c: unknown, p: unknown) => void)(cache, payload)).not.toThrow();
      expect(error).toHaveBeenCalledWith(`Error updating ${what} cache:`, expect.any(Error));
      error.mockRestore();
    },
  );
});
