import { describe, expect, it } from 'vitest';
import { isSpaceId } from './space-id';

const HEX24 = '5f8a1c2b3d4e5f6a7b8c9d0e';

describe('isSpaceId', () => {
  it.each([
    [HEX24, true],
    [HEX24.toUpperCase(), true],
    ['5F8a1c2b3d4e5f6a7b8c9d0E', true],
    [HEX24.slice(1), false],
    [`${HEX24}0`, false],
    ['5f8a1c2b3d4e5f6a7b8c9d0g', false],
    [` ${HEX24}`, false],
    [`${HEX24}\n`, false],
    ['overview', false],
    ['', false],
  ])('%j → %s', (segment, expected) => {
    expect(isSpaceId(segment)).toBe(expected);
  });
});
