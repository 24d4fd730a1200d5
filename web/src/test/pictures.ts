// Pictures drawn and read back on a canvas, for the browser-mode tests of cropping.

/** A picture `width` × `height` as a PNG data address: its left half red, its right half blue. */
export function halves(width: number, height: number): string {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d')!;
  context.fillStyle = 'rgb(255, 0, 0)';
  context.fillRect(0, 0, width / 2, height);
  context.fillStyle = 'rgb(0, 0, 255)';
  context.fillRect(width / 2, 0, width / 2, height);
  return canvas.toDataURL('image/png');
}

export const RED = [255, 0, 0, 255];
export const BLUE = [0, 0, 255, 255];

/** The picture at `src` decoded: its size and the RGBA value of one pixel. */
export async function pixels(src: string) {
  const image = new Image();
  image.src = src;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext('2d')!;
  context.drawImage(image, 0, 0);
  return {
    width: image.naturalWidth,
    height: image.naturalHeight,
    at: (x: number, y: number) => [...context.getImageData(x, y, 1, 1).data],
  };
}
