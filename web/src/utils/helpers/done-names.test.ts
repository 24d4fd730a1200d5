import { describe, expect, it } from 'vitest';
import {
  becomesCompleted,
  isDoneName,
  isDoneState,
  lookupDoneColumn,
  resolveDoneState,
} from './done-names';

const s = (id: string, value: string, position?: number) => ({ id, value, position });

const shipped = [s('idea', 'Idea', 0), s('ship', 'Shipped', 3), s('work', 'Working', 1)];
const withDone = [s('todo', 'To do', 1), s('done', '  done ', 2), s('arch', 'Archive', 3)];
const doneAndClosed = [s('todo', 'To do', 0), s('done', 'Done', 1), s('closed', 'Closed', 2)];

describe('isDoneName', () => {
  it.each([
    ['Completed', true],
    ['  done ', true],
    ['FINISHED', true],
    ['closed', true],
    ['complete', true],
    ['Shipped', false],
    ['Done!', false],
    ['', false],
    [undefined, false],
  ])('%j → %s', (value, expected) => expect(isDoneName(value)).toBe(expected));
});

describe('resolveDoneState', () => {
  it.each([
    ['no states', [], undefined],
    ['the right-most when no name is done', shipped, 'ship'],
    ['the first done name in column order', withDone, 'done'],
    ['Done before Closed', doneAndClosed, 'done'],
    // A missing position sorts as 0, before position 1.
    ['missing position counts as 0', [s('b', 'Later', 1), { id: 'a', value: 'First' }], 'b'],
    ['given order breaks ties', [s('x', 'Done', 1), s('y', 'Closed', 1)], 'x'],
  ])('%s', (_name, states, expected) => expect(resolveDoneState(states)?.id).toBe(expected));
});

describe('lookupDoneColumn', () => {
  it.each([
    ['the board shows the target', 'work', shipped, withDone, 'ship'],
    ['the board does not show the target', 'arch', shipped, withDone, 'done'],
    ['no board, space states cached', 'arch', [], withDone, 'done'],
    ['nothing cached', 'arch', [], undefined, undefined],
    ['no target state reads the space', undefined, shipped, withDone, 'done'],
  ])('%s', (_name, target, board, space, expected) =>
    expect(lookupDoneColumn(target, board, space)?.id).toBe(expected),
  );
});

describe('isDoneState', () => {
  it.each([
    ['a done name anywhere', s('m', 'Done'), s('z', 'Z'), true],
    ['the done column', s('ship', 'Shipped'), s('ship', 'Shipped'), true],
    ['another column', s('work', 'Working'), s('ship', 'Shipped'), false],
    ['no state', null, s('ship', 'Shipped'), false],
  ])('%s', (_name, state, done, expected) => expect(isDoneState(state, done)).toBe(expected));
});

describe('becomesCompleted', () => {
  const doneOf = (states: typeof shipped) => resolveDoneState(states);
  it.each([
    [
      'into Shipped, the right-most',
      'ship',
      s('ship', 'Shipped'),
      s('idea', 'Idea'),
      shipped,
      true,
    ],
    ['into a middle column', 'work', s('work', 'Working'), s('idea', 'Idea'), shipped, false],
    ['into "  done " of any space', 'm', s('m', '  done '), s('idea', 'Idea'), shipped, true],
    [
      'from Done to Closed',
      'closed',
      s('closed', 'Closed'),
      s('done', 'Done'),
      doneAndClosed,
      false,
    ],
    [
      'already in the done column',
      'ship',
      s('ship', 'Shipped'),
      s('ship', 'Shipped'),
      shipped,
      false,
    ],
    ['already in Done', 'done', s('done', 'Done'), s('done', 'Done'), doneAndClosed, false],
    ['no state set', undefined, undefined, s('idea', 'Idea'), shipped, false],
    ['from no state into Shipped', 'ship', s('ship', 'Shipped'), null, shipped, true],
    ['target name unknown, done column', 'ship', undefined, s('idea', 'Idea'), shipped, true],
    ['unknown space states', 'ship', s('ship', 'Shipped'), s('idea', 'Idea'), [], false],
  ])('%s', (_name, targetStateId, targetState, currentState, states, expected) =>
    expect(
      becomesCompleted({ targetStateId, targetState, currentState, doneColumn: doneOf(states) }),
    ).toBe(expected),
  );
});
