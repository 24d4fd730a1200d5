import { describe, expect, it } from 'vitest';
import { generateCuid } from './generate-cuid';
import { ObjectId } from './object-id';

const NOW = Date.UTC(2026, 11, 27, 4, 0, 0);

describe('generateCuid', () => {
  it.each([
    ['a long random fraction', 0.123456789012345],
    ['a short random fraction', 0.5],
    ['zero', 0],
  ])('is 25 characters starting with "c" and the time for %s', (_, value) => {
    const id = generateCuid(
      () => value,
      () => NOW,
    );
    expect(id).toHaveLength(25);
    expect(id).toMatch(/^c[0-9a-z]{24}$/);
    expect(id.startsWith(`c${NOW.toString(36)}`)).toBe(true);
  });

  it('pads a short id on the right with zeros', () => {
    // 0.5 is "0.i" in base 36 and 500 is "dw": c + 8 time digits + "i" + "dw" = 12 characters.
    const id = generateCuid(
      () => 0.5,
      () => NOW,
    );
    expect(id).toBe(`c${NOW.toString(36)}idw`.padEnd(25, '0'));
  });

  it('gives different ids on consecutive calls', () => {
    const ids = new Set(Array.from({ length: 200 }, () => generateCuid()));
    expect(ids.size).toBe(200);
  });
});

describe('ObjectId', () => {
  it('is 24 hexadecimal digits whose first 8 are the current second', () => {
    const id = ObjectId(
      () => NOW + 999,
      (bytes) => bytes.fill(0xab),
    );
    expect(id).toBe(`${Math.floor(NOW / 1000).toString(16)}${'ab'.repeat(8)}`);
    expect(ObjectId()).toMatch(/^[0-9a-f]{24}$/);
    expect(parseInt(ObjectId().slice(0, 8), 16)).toBeCloseTo(Date.now() / 1000, -1);
  });
});
