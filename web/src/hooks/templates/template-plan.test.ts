import { describe, expect, it } from 'vitest';
import type { Task, Template } from '../../js/types';
import {
  type AlignStep,
  cleanStates,
  getTemplateKind,
  planStateAlignment,
  runAlignment,
} from './template-plan';

const task = (id: string) => ({ id }) as Task;

describe('getTemplateKind', () => {
  it.each<[string, Partial<Template>, string]>([
    ['its own type wins', { type: 'space', tasks: [task('a')] }, 'space'],
    ['spaces before the rest', { spaces: [{ id: 's' }], docs: [{ id: 'd' }] }, 'space'],
    ['documents before lists', { docs: [{ id: 'd' }], lists: [{ id: 'l' }] }, 'doc'],
    ['lists before tasks', { lists: [{ id: 'l' }], tasks: [task('a')] }, 'list'],
    ['one task, no type', { tasks: [task('a')] }, 'task'],
    ['two tasks, no type', { tasks: [task('a'), task('b')] }, 'list'],
    ['nothing held', {}, 'list'],
    ['empty lists held', { spaces: [], docs: [], lists: [], tasks: [] }, 'list'],
  ])('%s', (_name, template, kind) => {
    expect(getTemplateKind(template)).toBe(kind);
  });
});

describe('planStateAlignment', () => {
  const current = (...positions: number[]) =>
    positions.map((position, index) => ({ id: `s${index}`, value: `S${index}`, position }));
  const wanted = (count: number) =>
    Array.from({ length: count }, (_v, index) => ({ name: `W${index}`, icon: index + 1 }));

  it.each<[string, ReturnType<typeof current>, number, AlignStep[]]>([
    [
      'five to three updates three and deletes the two last',
      current(1, 2, 3, 4, 5),
      3,
      [
        { kind: 'update', state: 's0', value: 'W0', icon: 1, position: 1 },
        { kind: 'update', state: 's1', value: 'W1', icon: 2, position: 2 },
        { kind: 'update', state: 's2', value: 'W2', icon: 3, position: 3 },
        { kind: 'delete', state: 's3', value: 'S3' },
        { kind: 'delete', state: 's4', value: 'S4' },
      ],
    ],
    [
      'two to four creates two with their icons',
      current(1, 2),
      4,
      [
        { kind: 'update', state: 's0', value: 'W0', icon: 1, position: 1 },
        { kind: 'update', state: 's1', value: 'W1', icon: 2, position: 2 },
        { kind: 'create', value: 'W2', icon: 3, position: 3 },
        { kind: 'create', value: 'W3', icon: 4, position: 4 },
      ],
    ],
    [
      'current states are matched by position, not by the order they came in',
      current(3, 1, 2),
      1,
      [
        { kind: 'update', state: 's1', value: 'W0', icon: 1, position: 1 },
        { kind: 'delete', state: 's2', value: 'S2' },
        { kind: 'delete', state: 's0', value: 'S0' },
      ],
    ],
    ['nothing to nothing', [], 0, []],
  ])('%s', (_name, states, count, steps) => {
    expect(planStateAlignment(states, wanted(count))).toEqual(steps);
  });

  it('counts a missing position as 0', () => {
    const steps = planStateAlignment(
      [
        { id: 'late', position: 5 },
        { id: 'none', position: null },
      ],
      [{ name: 'A', icon: 1 }],
    );
    expect(steps[0]).toMatchObject({ kind: 'update', state: 'none' });
  });
});

describe('runAlignment', () => {
  const steps = planStateAlignment(
    [
      { id: 'a', position: 1 },
      { id: 'b', position: 2 },
      { id: 'c', position: 3 },
    ],
    [{ name: 'One', icon: 1 }],
  );

  it('sends the steps one at a time, in order', async () => {
    const log: string[] = [];
    let inFlight = 0;
    const outcome = await runAlignment(steps, async (step) => {
      inFlight += 1;
      expect(inFlight).toBe(1);
      await Promise.resolve();
      log.push(step.kind === 'create' ? 'create' : step.state);
      inFlight -= 1;
      return true;
    });
    expect(outcome).toEqual({ ok: true, applied: steps });
    expect(log).toEqual(['a', 'b', 'c']);
  });

  it.each([
    ['a refusal', () => Promise.resolve(false)],
    ['a thrown error', () => Promise.reject(new Error('refused'))],
  ])('stops at %s and says what was applied', async (_name, refuse) => {
    const sent: AlignStep[] = [];
    const outcome = await runAlignment(steps, (step) => {
      sent.push(step);
      return sent.length === 2 ? refuse() : Promise.resolve(true);
    });
    expect(outcome.ok).toBe(false);
    expect(outcome.applied).toEqual([steps[0]]);
    expect(outcome.failed).toEqual(steps[1]);
    // The third step was never sent.
    expect(sent).toHaveLength(2);
  });
});

describe('cleanStates', () => {
  it('trims names and drops the blank ones', () => {
    expect(
      cleanStates([
        { name: '  Todo ', icon: 1 },
        { name: '   ', icon: 3 },
        { name: 'Done', icon: 7 },
      ]),
    ).toEqual([
      { name: 'Todo', icon: 1 },
      { name: 'Done', icon: 7 },
    ]);
  });
});
