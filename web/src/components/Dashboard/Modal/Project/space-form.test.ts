import { afterEach, describe, expect, it } from 'vitest';
import type { User } from '../../../../js/types';
import {
  applyTemplateChoice,
  initialMembers,
  newSpaceColor,
  resetNewSpaceColor,
  spaceNameError,
} from './space-form';

const ada: User = { id: 'u-ada', firstname: 'Ada' };
const ben: User = { id: 'u-ben', firstname: 'Ben' };

describe('space form rules', () => {
  afterEach(resetNewSpaceColor);

  it('draws the new-space colour once per page load', () => {
    const first = newSpaceColor(() => 0.99);
    expect(first).toBe('#D5E1E4');
    expect(newSpaceColor(() => 0)).toBe(first);
    resetNewSpaceColor();
    expect(newSpaceColor(() => 0)).toBe('#FB8C72');
  });

  it.each([
    ['', 'Enter a space name'],
    ['   ', 'Enter a space name'],
    ['Launch', undefined],
    ['  Launch ', undefined],
  ])('name %j gives the error %j', (name, error) => {
    expect(spaceNameError(name)).toBe(error);
  });

  it.each([
    ['a blank name takes the template name', '', { id: 't', name: 'Sprint' }, 'Sprint', undefined],
    ['spaces only count as blank', '  ', { id: 't', name: 'Sprint' }, 'Sprint', undefined],
    ['a typed name stays', 'Mine', { id: 't', name: 'Sprint' }, 'Mine', undefined],
    [
      'a backing space gives the states to copy',
      '',
      { id: 't', name: 'Board', spaces: [{ id: 'p9' }] },
      'Board',
      'p9',
    ],
    [
      'no backing space copies nothing',
      'Mine',
      { id: 't', name: 'X', spaces: [] },
      'Mine',
      undefined,
    ],
    ['a template without a name leaves it blank', '', { id: 't', name: null }, '', undefined],
  ])('%s', (_what, name, template, expectedName, statesFrom) => {
    expect(applyTemplateChoice(name, template)).toEqual({ name: expectedName, statesFrom });
  });

  it('starts a new space with me and an existing one with its members once known', () => {
    expect(initialMembers(undefined, ada)).toEqual([ada]);
    expect(initialMembers(undefined, undefined)).toBeUndefined();
    expect(initialMembers({ users: [ben] }, ada)).toEqual([ben]);
    // Members not known yet: nothing to save with.
    expect(initialMembers({}, ada)).toBeUndefined();
  });
});
