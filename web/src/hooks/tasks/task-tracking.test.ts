import { describe, expect, it } from 'vitest';
import { taskTrackProps } from './task-tracking';

describe('taskTrackProps', () => {
  it.each([
    [
      'a create keeps ids, numbers and sizes',
      {
        id: 'c1',
        name: 'Call the bank about my loan',
        project: 'p1',
        stateProject: 's1',
        users: ['u1', 'u2'],
        tags: [],
        priority: 0,
        positionSection: -1,
        isTemplate: false,
      },
      {
        id: 'c1',
        project: 'p1',
        stateProject: 's1',
        users: 2,
        tags: 0,
        priority: 0,
        positionSection: -1,
        isTemplate: false,
      },
    ],
    [
      'the collaborative document, colour and description stay out',
      { id: 'c1', collabState: new Uint8Array([1, 2]), color: '#fff', description: 'secret' },
      { id: 'c1' },
    ],
    [
      'images and dates become flags',
      { id: 't1', logo: 'data:image/png;base64,AAAA', cover: '', deadline: '2026-12-24' },
      { id: 't1', hasLogo: true, hasCover: false, hasDeadline: true },
    ],
    [
      'cleared references stay null, estimates stay out',
      { id: 't1', sprint: null, parentTask: null, length: { hours: 2 }, priority: null },
      { id: 't1', sprint: null, parentTask: null },
    ],
    ['a duplicate names its source', { id: 'c2', task: 't1' }, { id: 'c2', task: 't1' }],
  ])('%s', (_name, variables, expected) => expect(taskTrackProps(variables)).toEqual(expected));
});
