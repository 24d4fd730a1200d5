import { describe, expect, it } from 'vitest';
import { cropBase64, cropTargetSize } from './crop-base64';

/** A 400×400 picture: red left half, blue right half. */
function picture(): string {
  const canvas = document.createElement('canvas');
  canvas.width = 400;
  canvas.height = 400;
  const context = canvas.getContext('2d')!;
  context.fillStyle = '#ff0000';
  context.fillRect(0, 0, 200, 400);
  context.fillStyle = '#0000ff';
  context.fillRect(200, 0, 200, 400);
  return canvas.toDataURL('image/png');
}

async function pixels(dataUrl: string) {
  const image = new Image();
  image.src = dataUrl;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext('2d')!;
  context.drawImage(image, 0, 0);
  const at = (x: number, y: number) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)];
  return { width: image.naturalWidth, height: image.naturalHeight, at };
}

describe('cropBase64', () => {
  it.each([
    ['logo', 300, 200],
    ['avatar', 150, 150],
    [undefined, 150, 150],
  ])('scales the %s crop to %i×%i as a PNG', async (variant, width, height) => {
    expect(cropTargetSize(variant)).toEqual({ width, height });
    const result = await cropBase64(
      picture(),
      { x: 100.4, y: 0, width: 200, height: 200 },
      variant,
    );
    expect(result.startsWith('data:image/png;base64,')).toBe(true);
    const out = await pixels(result);
    expect([out.width, out.height]).toEqual([width, height]);
    // The crop straddles the halves: red on its left, blue on its right.
    expect(out.at(2, height / 2)).toEqual([255, 0, 0]);
    expect(out.at(width - 3, height / 2)).toEqual([0, 0, 255]);
  });

  it('fails on a picture that does not load', async () => {
    await expect(
      cropBase64('data:image/png;base64,AAAA', { x: 0, y: 0, width: 1, height: 1 }),
    ).rejects.toThrow('The image could not be loaded');
  });
});
