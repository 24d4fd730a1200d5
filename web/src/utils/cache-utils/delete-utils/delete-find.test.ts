import { ApolloClient, ApolloLink, Observable, gql } from '@apollo/client';
import type { InMemoryCache } from '@apollo/client';
import { loadDevMessages, loadErrorMessages } from '@apollo/client/dev';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  GET_EVENTS_TASKS,
  GET_MESSAGES,
  GET_PRIVATS,
  GET_PROJECTS,
  GET_TAGS,
  GET_TASKS,
} from '../../../js/queries';
import { createCache } from '../../startup/api/cache';
import {
  findDocInCacheOrNot,
  findIdInCache,
  findSprintInCache,
  findSubtasksInCache,
  findTaskInCache,
} from '../find-utils';
import { docRow, messageRow, projectRow, taskRow } from '../../../test/fixtures';
import { watchMissingFields } from '../../../test/missing-fields';
import {
  removeItemFromCache,
  removeProjectFromCache,
  removeReactionCache,
  removeTaskEventFromCache,
  removeTaskWithSubtasksFromCache,
} from '.';

loadDevMessages();
loadErrorMessages();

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

const write = (
  query: Parameters<InMemoryCache['writeQuery']>[0]['query'],
  data: Record<string, unknown>,
  variables: Record<string, unknown> = {},
) => cache.writeQuery<Record<string, unknown>>({ query, data, variables });
const taskIds = (variables: Record<string, unknown>) =>
  cache
    .readQuery<{ getTasksNew: { id: string }[] }>({ query: GET_TASKS, variables })
    ?.getTasksNew.map((t) => t.id);
const parent = (id: string) => ({ parentTask: { __typename: 'Task', id, name: 'Parent' } });

describe('removers', () => {
  it('takes a parent and its subtasks off a board list and leaves the rest', () => {
    write(
      GET_TASKS,
      {
        getTasksNew: [
          taskRow('p'),
          taskRow('s1', parent('p')),
          taskRow('o'),
          taskRow('s2', parent('p')),
        ],
      },
      { project: 'p1' },
    );
    write(GET_TASKS, { getTasksNew: [taskRow('o')] }, { project: 'p1', stateProject: 'sA' });
    removeTaskWithSubtasksFromCache(cache, 'p');
    expect(taskIds({ project: 'p1' })).toEqual(['o']);
    expect(taskIds({ project: 'p1', stateProject: 'sA' })).toEqual(['o']);
    expect(cache.extract()['Task:p']).toBeUndefined();
  });

  it('takes a reaction off its message in every loaded chat', () => {
    const reaction = {
      __typename: 'Reaction',
      id: 'r1',
      emoji: '👍',
      user: { __typename: 'User', id: 'u1' },
    };
    const other = {
      __typename: 'Reaction',
      id: 'r2',
      emoji: '🎉',
      user: { __typename: 'User', id: 'u2' },
    };
    write(
      GET_MESSAGES,
      { getMessages: [messageRow('m1', { privat: 'd1' }, { reactions: [reaction, other] })] },
      { privat: 'd1' },
    );
    write(
      GET_MESSAGES,
      { getMessages: [messageRow('m2', { project: 'p1' }, { reactions: [reaction] })] },
      { project: 'p1' },
    );
    removeReactionCache(cache, 'r1');
    expect(cache.extract()['Message:m1']?.reactions).toEqual([{ __ref: 'Reaction:r2' }]);
    expect(cache.extract()['Message:m2']?.reactions).toEqual([]);
    expect(cache.extract()['Reaction:r1']).toBeUndefined();
  });

  it('warns and does nothing for a reaction without id', () => {
    missing.restore();
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    removeReactionCache(cache, '');
    expect(warn).toHaveBeenCalledTimes(1);
    warn.mockRestore();
    missing = watchMissingFields();
  });

  it.each([
    ['a space', () => removeProjectFromCache(cache, 'p2'), ['p1', 'p3']],
    [
      'an invitation to a space, by the same id',
      () => removeProjectFromCache(cache, 'p3'),
      ['p1', 'p2'],
    ],
    [
      'by the generic remover without dropping the entry',
      () => removeItemFromCache(cache, 'p1', 'getProjects'),
      ['p2', 'p3'],
    ],
  ])('removes %s from the space list', (_case, remove, left) => {
    write(GET_PROJECTS, {
      getProjects: [projectRow('p1'), projectRow('p2'), projectRow('p3')],
    });
    remove();
    if (_case === 'a space') expect(cache.extract()['Project:p2']).toBeUndefined();
    expect(
      cache
        .readQuery<{ getProjects: { id: string }[] }>({ query: GET_PROJECTS })
        ?.getProjects.map((p) => p.id),
    ).toEqual(left);
  });

  it('takes a task’s deadline row out of the calendar', () => {
    const row = (location: string) => ({
      __typename: 'EventCalendar',
      title: 't',
      description: null,
      start: 'x',
      end: 'x',
      location,
      calendar: 'tasks',
      project: null,
    });
    write(GET_EVENTS_TASKS, { getEventsTasks: [row('t1'), row('t2')] });
    removeTaskEventFromCache(cache, 't1');
    expect(
      cache
        .readQuery<{ getEventsTasks: { location: string }[] }>({ query: GET_EVENTS_TASKS })
        ?.getEventsTasks.map((r) => r.location),
    ).toEqual(['t2']);
  });
});

describe('lookups', () => {
  it('finds a direct thread by id without scanning the cache', () => {
    write(GET_PRIVATS, {
      getPrivats: [
        {
          __typename: 'Privat',
          id: 'd1',
          logo: null,
          name: 'Ann',
          lastMessage: null,
          updated: null,
          unread: 0,
          users: [],
        },
      ],
    });
    const extract = vi.spyOn(cache, 'extract');
    expect(findIdInCache(cache, 'd1')).toMatchObject({ __typename: 'Privat', name: 'Ann' });
    expect(extract).not.toHaveBeenCalled();
  });

  it('returns null for an unknown id, and a list only for a tag that is one', () => {
    write(
      GET_TAGS,
      {
        getTags: [
          {
            __typename: 'Tag',
            id: 'tag',
            name: 'Bug',
            color: '#f00',
            isSprint: false,
            deletedAt: null,
          },
          {
            __typename: 'Tag',
            id: 'list',
            name: 'Sprint 1',
            color: '#0f0',
            isSprint: true,
            deletedAt: null,
          },
        ],
      },
      { project: 'p1' },
    );
    expect(findIdInCache(cache, 'nothing')).toBeNull();
    expect(findSprintInCache(cache, 'tag')).toBeNull();
    expect(findSprintInCache(cache, 'list')).toMatchObject({ name: 'Sprint 1' });
  });

  it('resolves references and ends on a parent cycle', () => {
    write(
      GET_TASKS,
      {
        getTasksNew: [
          taskRow('a', { ...parent('b'), users: [{ __typename: 'User', id: 'u1' }] }),
          taskRow('b', parent('a')),
        ],
      },
      { project: 'p1' },
    );
    cache.writeFragment({
      id: 'User:u1',
      fragment: gql`
        fragment U on User {
          id
          firstname
        }
      `,
      data: { __typename: 'User', id: 'u1', firstname: 'Ann' },
    });
    const task = findTaskInCache(cache, 'a') as unknown as Record<string, unknown>;
    expect(task.users).toEqual([{ __typename: 'User', id: 'u1', firstname: 'Ann' }]);
    expect(task.stateProject).toMatchObject({ id: 'sA', value: 'To do' });
    const b = task.parentTask as Record<string, Record<string, unknown>>;
    expect(b.id).toBe('b');
    // b's parent is a again: returned as stored, with its own parent still a reference.
    expect(b.parentTask).toMatchObject({ id: 'a', parentTask: { __ref: 'Task:b' } });
  });

  it('finds an entity written optimistically before the answer', () => {
    cache.recordOptimisticTransaction((c) => {
      c.writeFragment({
        id: 'Task:tmp',
        fragment: gql`
          fragment T on Task {
            id
            name
          }
        `,
        data: { __typename: 'Task', id: 'tmp', name: 'Draft' },
      });
    }, 'layer');
    expect(findTaskInCache(cache, 'tmp')).toMatchObject({ name: 'Draft' });
    cache.removeOptimistic('layer');
    expect(findTaskInCache(cache, 'tmp')).toBeNull();
  });

  it('lists the cached subtasks of a task', () => {
    write(
      GET_TASKS,
      {
        getTasksNew: [
          taskRow('p'),
          taskRow('s1', parent('p')),
          taskRow('x'),
          taskRow('s2', parent('p')),
        ],
      },
      { project: 'p1' },
    );
    expect(findSubtasksInCache(cache, 'p').map((t) => t.id)).toEqual(['s1', 's2']);
  });

  it('asks the service for a document that is not cached, and gives null when that fails', async () => {
    const answer = docRow('d9', { project: 'p1' }, { preview: 'text' });
    let fail = false;
    const link = new ApolloLink(
      () =>
        new Observable((observer) => {
          if (fail) observer.error(new Error('down'));
          else {
            observer.next({ data: { getWall: answer } });
            observer.complete();
          }
        }),
    );
    const client = new ApolloClient({ cache, link });
    expect(await findDocInCacheOrNot(client, 'd9')).toBeNull();
    expect(await findDocInCacheOrNot(client, 'd9', false)).toMatchObject({
      id: 'd9',
      preview: 'text',
    });
    fail = true;
    missing.restore();
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(await findDocInCacheOrNot(client, 'other', false)).toBeNull();
    expect(error).toHaveBeenCalledWith('Error querying GET_WALL:', expect.anything());
    error.mockRestore();
    missing = watchMissingFields();
  });
});
