import { describe, expect, it } from 'vitest';
import { listProjectsOrder } from './list-projects-order';

const personal = { id: 'me', isPersonal: true };
const launch = { id: 'p1', isPersonal: false };
const design = { id: 'p2', isPersonal: false };
const ops = { id: 'p3' };

describe('listProjectsOrder', () => {
  it.each([
    [
      'an item of the personal space: every other space, not the personal one',
      [launch, personal, design, ops],
      personal,
      'me',
      ['p1', 'p2', 'p3'],
    ],
    [
      'an item of another space: the personal space first, then the list order',
      [launch, personal, design, ops],
      personal,
      'p2',
      ['me', 'p1', 'p3'],
    ],
    [
      'the personal space missing from the list is added first',
      [launch, design],
      personal,
      'p1',
      ['me', 'p2'],
    ],
    [
      'the missing personal space stays out when it is the current one',
      [launch, design],
      personal,
      'me',
      ['p1', 'p2'],
    ],
    ['no personal space at all', [design, launch], undefined, 'p1', ['p2']],
    [
      'the personal space is found in the list when none is given',
      [launch, personal],
      undefined,
      'p1',
      ['me'],
    ],
    ['no current space: all of them', [launch, personal], personal, undefined, ['me', 'p1']],
    ['no list yet', undefined, personal, 'p1', ['me']],
  ] as const)('%s', (_case, spaces, own, current, ids) => {
    expect(listProjectsOrder(spaces, own, current).map((space) => space.id)).toEqual(ids);
  });
});
