export type ImageVariant = 'logo' | 'avatar' | 'space';

export interface CropArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface CropShape {
  /** Width over height of the crop frame. */
  aspect: number;
  /** Size of the image the crop produces, in pixels. */
  output: { width: number; height: number };
  /** Size of the crop area on screen, in pixels. */
  frame: { width: number; height: number };
}

/** A logo is a 3:2 tile; an avatar or a space mark is square. */
export function cropShape(variant: ImageVariant): CropShape {
  return variant === 'logo'
    ? { aspect: 3 / 2, output: { width: 300, height: 200 }, frame: { width: 480, height: 340 } }
    : { aspect: 1, output: { width: 150, height: 150 }, frame: { width: 400, height: 400 } };
}

function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('The image could not be read'));
    image.src = src;
  });
}

/**
 * The part `area` (in the image's own pixels, as the crop frame chose it) of the image at
 * `src`, scaled to `output`, as a PNG data address.
 */
export async function cropImage(
  src: string,
  area: CropArea,
  output: { width: number; height: number },
): Promise<string> {
  const image = await loadImage(src);
  const canvas = document.createElement('canvas');
  canvas.width = output.width;
  canvas.height = output.height;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('No drawing surface for the crop');
  context.imageSmoothingQuality = 'high';
  context.drawImage(
    image,
    area.x,
    area.y,
    area.width,
    area.height,
    0,
    0,
    output.width,
    output.height,
  );
  return canvas.toDataURL('image/png');
}
