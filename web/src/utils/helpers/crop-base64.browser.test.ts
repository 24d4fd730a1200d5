import { describe, expect, it } from 'vitest';
import { BLUE, RED, halves, pixels } from '../../test/pictures';
import { cropBase64, cropTargetSize } from './crop-base64';

describe('cropBase64', () => {
  it.each([
    ['logo', 300, 200],
    ['avatar', 150, 150],
    [undefined, 150, 150],
  ])('scales the %s crop to %i×%i as a PNG', async (variant, width, height) => {
    expect(cropTargetSize(variant)).toEqual({ width, height });
    const result = await cropBase64(
      halves(400, 400),
      { x: 100.4, y: 0, width: 200, height: 200 },
      variant,
    );
    expect(result.startsWith('data:image/png;base64,')).toBe(true);
    const out = await pixels(result);
    expect([out.width, out.height]).toEqual([width, height]);
    // The crop straddles the halves: red on its left, blue on its right.
    expect(out.at(2, height / 2)).toEqual(RED);
    expect(out.at(width - 3, height / 2)).toEqual(BLUE);
  });

  it('fails on a picture that does not load', async () => {
    await expect(
      cropBase64('data:image/png;base64,AAAA', { x: 0, y: 0, width: 1, height: 1 }),
    ).rejects.toThrow('The image could not be loaded');
  });
});
