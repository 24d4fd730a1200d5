import { describe, expect, it } from 'vitest';
import { leaveTarget, spaceInitial } from './use-space-delete';

describe('where leaving a space goes', () => {
  it.each<[string, { id: string }[] | undefined, string, string]>([
    ['the first space left goes to the second', [{ id: 'a' }, { id: 'b' }, { id: 'c' }], 'a', '/b'],
    ['a later space goes to the first', [{ id: 'a' }, { id: 'b' }], 'b', '/a'],
    ['the only space goes to the root', [{ id: 'a' }], 'a', '/'],
    ['no list goes to the root', undefined, 'a', '/'],
  ])('%s', (_what, spaces, left, target) => {
    expect(leaveTarget(spaces, left)).toBe(target);
  });
});

describe('the initial of a space', () => {
  it.each([
    ['launch', 'L'],
    ['  ops', 'O'],
    ['émile', 'É'],
    ['', ''],
    [undefined, ''],
  ])('%j gives %j', (name, initial) => {
    expect(spaceInitial(name)).toBe(initial);
  });
});
