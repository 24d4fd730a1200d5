import { describe, expect, it } from 'vitest';
import type { StateType } from '../../js/types';
import {
  DRAFT_POSITION_STEP,
  draftPositions,
  draftTaskVariables,
  draftsFromTemplate,
  resolveDraftState,
} from './list-drafts';

const state = (id: string, value: string, icon = 100): StateType => ({ id, value, icon });

describe('resolveDraftState', () => {
  const full = [state('s1', 'To do', 1), state('s2', ' BackLog '), state('s3', 'In Review')];
  it.each<[string, StateType[], string | undefined, string | undefined]>([
    ['the same name, case and blanks aside', full, '  in review ', 's3'],
    ['backlog in any case when no name matches', full, 'Shipped', 's2'],
    ['backlog without a template state', full, undefined, 's2'],
    [
      'the first with icon 1 without backlog',
      [state('a', 'Doing'), state('b', 'Todo', 1)],
      'x',
      'b',
    ],
    ['the first state otherwise', [state('a', 'Doing'), state('b', 'Done')], 'x', 'a'],
    ['nothing without states', [], 'x', undefined],
  ])('%s', (_case, states, name, expected) => {
    expect(resolveDraftState(states, name)?.id).toBe(expected);
  });
});

describe('draftPositions', () => {
  it('gives rows distinct rising positions in their order', () => {
    const positions = draftPositions(['a', 'b', 'c'], new Map(), 1_800_000_000_000);
    expect([...positions]).toEqual([
      ['a', 1_800_000_000_000],
      ['b', 1_800_000_000_000 + DRAFT_POSITION_STEP],
      ['c', 1_800_000_000_000 + 2 * DRAFT_POSITION_STEP],
    ]);
  });

  it('keeps the positions already given and places new rows after all of them', () => {
    const kept = new Map([
      ['a', 1000],
      ['b', 1100],
    ]);
    // A clock that went back must not put the new row before the kept ones.
    const positions = draftPositions(['a', 'b', 'c'], kept, 900);
    expect([...positions]).toEqual([
      ['a', 1000],
      ['b', 1100],
      ['c', 1200],
    ]);
  });
});

describe('drafts of a template', () => {
  it('copy the fields a task is created with, each row with a new id', () => {
    const [row, bare] = draftsFromTemplate({
      tasks: [
        {
          id: 't1',
          name: 'Spec',
          color: '#f00',
          priority: 0,
          cover: 'c.png',
          length: { __typename: 'Length', hours: 2, days: 0 },
          stateProject: { id: 'x', value: 'Review' },
        },
        { id: 't2', name: 'Plain' },
      ],
    });
    expect(row!.id).not.toBe('t1');
    expect(row!.id).not.toBe(bare!.id);
    const variables = draftTaskVariables(row!, {
      project: 'p1',
      list: 'l1',
      state: { id: 's3' },
      position: 5,
    });
    expect(variables).toEqual({
      id: row!.id,
      name: 'Spec',
      project: 'p1',
      sprint: 'l1',
      stateProject: 's3',
      color: '#f00',
      priority: 0,
      // The wire's length input takes no type name.
      length: { hours: 2, days: 0 },
      cover: 'c.png',
      positionSection: 5,
      positionAsignee: 5,
      positionDuedate: 5,
    });
    expect(row!.sourceStateName).toBe('Review');
    expect(
      draftTaskVariables(
        { ...bare!, name: '  Plain ' },
        { project: 'p1', list: 'l1', position: 1 },
      ),
    ).toEqual({
      id: bare!.id,
      name: 'Plain',
      project: 'p1',
      sprint: 'l1',
      positionSection: 1,
      positionAsignee: 1,
      positionDuedate: 1,
    });
  });
});
