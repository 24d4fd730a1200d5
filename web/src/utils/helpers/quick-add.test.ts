import { describe, expect, it } from 'vitest';
import type { Grouping } from './board-vocabulary';
import { positionOf } from './positions';
import { quickAddVariables, topPosition, type QuickAddInput } from './quick-add';

// A Wednesday afternoon, local time.
const NOW = new Date(2026, 2, 11, 15, 30, 12);

function input(overrides: Partial<QuickAddInput> = {}): QuickAddInput {
  return {
    id: 'new',
    name: 'Write the notes',
    grouping: 'section',
    column: { id: 'state-2', value: 'in progress' },
    shown: [],
    firstStateId: 'state-1',
    projectId: 'space-1',
    currentUserId: 'me',
    color: '#47A1ED',
    now: NOW,
    ...overrides,
  };
}

describe('topPosition', () => {
  it.each([
    ['positions 3 and 5', [{ positionSection: 5 }, { positionSection: 3 }], 2],
    ['an empty column', [], -1],
    ['only unpositioned cards', [{ positionSection: 0 }, {}], -1],
    [
      'a lowest position of 1, where one less would mean unpositioned',
      [{ positionSection: 1 }],
      -1,
    ],
    ['negative positions', [{ positionSection: -4 }, { positionSection: 2 }], -5],
    ['a fraction', [{ positionSection: 0.5 }], -0.5],
    ['positions at clock scale', [{ positionSection: 1.8e12 }], 1.8e12 - 1],
  ])('%s', (_label, shown, expected) => {
    const position = topPosition(shown, 'positionSection');
    expect(position).toBe(expected);
    // Whatever it is, it is a place (never 0) above every shown card.
    expect(positionOf({ positionSection: position }, 'positionSection')).toBe(position);
  });
});

describe('quickAddVariables', () => {
  it('puts the task on top of each field of the column', () => {
    const shown = [
      { positionSection: 3, positionDuedate: 7, positionAsignee: 1 },
      { positionSection: 5, positionDuedate: 0, positionAsignee: 9 },
    ];
    const v = quickAddVariables(input({ shown }));
    expect([v.positionSection, v.positionDuedate, v.positionAsignee]).toEqual([2, 6, -1]);
  });

  it.each<[Grouping, QuickAddInput['column'], string, string | undefined, string[]]>([
    ['section', { id: 'state-2', value: 'in progress' }, 'state-2', undefined, ['me']],
    ['duedate', { id: '1', value: 'today' }, 'state-1', NOW.toISOString(), ['me']],
    [
      'duedate',
      { id: '2', value: 'next7days' },
      'state-1',
      new Date(2026, 2, 18).toISOString(),
      ['me'],
    ],
    [
      'duedate',
      { id: '3', value: 'overdue' },
      'state-1',
      new Date(2026, 2, 10).toISOString(),
      ['me'],
    ],
    [
      'duedate',
      { id: '4', value: 'later' },
      'state-1',
      new Date(2026, 2, 25).toISOString(),
      ['me'],
    ],
    ['duedate', { id: '5', value: 'unassigned' }, 'state-1', undefined, ['me']],
    [
      'assignee',
      { id: 'a,b', value: 'Ada, Ben', ids: ['a', 'b'] },
      'state-1',
      undefined,
      ['a', 'b'],
    ],
    ['assignee', { id: 'none', value: 'No Assignees', ids: [] }, 'state-1', undefined, []],
  ])('in the %s grouping, column %j', (grouping, column, state, deadline, users) => {
    const v = quickAddVariables(input({ grouping, column }));
    expect(v.stateProject).toBe(state);
    expect(v.deadline).toBe(deadline);
    expect(v.users).toEqual(users);
  });

  it('sends the list segment unless it is "unassigned", and the space, name, colour and estimate', () => {
    const v = quickAddVariables(input({ listId: 'list-9' }));
    expect(v).toMatchObject({
      id: 'new',
      name: 'Write the notes',
      sprint: 'list-9',
      project: 'space-1',
      color: '#47A1ED',
      length: { hours: 0, days: 0, weeks: 0 },
    });
    expect(quickAddVariables(input({ listId: 'unassigned' }))).not.toHaveProperty('sprint');
    expect(quickAddVariables(input({ listId: undefined }))).not.toHaveProperty('sprint');
  });

  it('leaves the state out when the board has no section state yet', () => {
    const v = quickAddVariables(
      input({ grouping: 'duedate', column: { id: '1', value: 'today' }, firstStateId: undefined }),
    );
    expect(v).not.toHaveProperty('stateProject');
  });
});
