import { describe, expect, it } from 'vitest';
import { type HomeTaskInput, type HomeTaskVariables, homeTaskVariables } from './home-task';

const NOW = new Date('2026-12-27T14:40:00.000Z');
const STATES = [
  { id: 'doing', position: 2 },
  { id: 'todo', position: 1 },
  { id: 'done', position: 3 },
];

function input(overrides: Partial<HomeTaskInput> = {}): HomeTaskInput {
  return {
    id: 'new-1',
    name: '  Write the notes  ',
    personalSpaceId: 'personal',
    states: STATES,
    currentUserId: 'me',
    color: '#123456',
    now: NOW,
    placed: [],
    ...overrides,
  };
}

describe('homeTaskVariables', () => {
  it('on the overview creates in the personal space, first state, due now, assigned to me', () => {
    expect(homeTaskVariables(input())).toEqual({
      id: 'new-1',
      name: 'Write the notes',
      project: 'personal',
      stateProject: 'todo',
      positionSection: -1,
      positionDuedate: -1,
      positionAsignee: -1,
      deadline: '2026-12-27T14:40:00.000Z',
      length: { hours: 0, days: 0, weeks: 0 },
      users: ['me'],
      color: '#123456',
    });
  });

  it.each<[string, Partial<HomeTaskInput>, Partial<HomeTaskVariables>]>([
    ['a space route', { routeSpaceId: 'launch' }, { project: 'launch' }],
    [
      'placed above the known tasks in each grouping',
      { placed: [{ positionSection: 3, positionDuedate: 0.5, positionAsignee: 7 }, {}] },
      { positionSection: 2, positionDuedate: -0.5, positionAsignee: 6 },
    ],
    [
      'stepping over zero, which reads as unpositioned',
      { placed: [{ positionSection: 1, positionDuedate: 1, positionAsignee: 1 }] },
      { positionSection: -1, positionDuedate: -1, positionAsignee: -1 },
    ],
  ])('%s', (_, overrides, expected) => {
    expect(homeTaskVariables(input(overrides))).toMatchObject(expected);
  });

  it('gives tasks created in the same millisecond distinct positions', () => {
    const placed: HomeTaskInput['placed'][number][] = [{ positionSection: 5 }];
    const made = [1, 2, 3].map((n) => {
      const variables = homeTaskVariables(input({ id: `n${n}`, placed: [...placed] }))!;
      placed.push(variables);
      return [variables.positionSection, variables.positionDuedate, variables.positionAsignee];
    });
    expect(made).toEqual([
      [4, -1, -1],
      [3, -2, -2],
      [2, -3, -3],
    ]);
  });

  it.each<[string, Partial<HomeTaskInput>]>([
    ['a blank name', { name: '   ' }],
    ['no space at all', { personalSpaceId: undefined }],
    ['a space without states', { states: [] }],
  ])('sends nothing for %s', (_, overrides) => {
    expect(homeTaskVariables(input(overrides))).toBeUndefined();
  });
});
