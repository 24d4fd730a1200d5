/** The part of an image a crop tool chose, in the image's own pixels. */
export interface CropArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Output sizes: a team or space logo is 300×200, any other picture 150×150. */
export function cropTargetSize(variant: string | undefined): { width: number; height: number } {
  return variant === 'logo' ? { width: 300, height: 200 } : { width: 150, height: 150 };
}

function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    // Anonymous so that a picture from the file service does not taint the canvas.
    image.crossOrigin = 'anonymous';
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('The image could not be loaded'));
    image.src = src;
  });
}

/** Copies the crop rectangle, scales it smoothly to the variant's size, returns a PNG data URL. */
export async function cropBase64(
  dataUrl: string,
  crop: CropArea,
  variant?: string,
): Promise<string> {
  const image = await loadImage(dataUrl);
  const area = {
    x: Math.round(crop.x),
    y: Math.round(crop.y),
    width: Math.round(crop.width),
    height: Math.round(crop.height),
  };
  const source = document.createElement('canvas');
  source.width = area.width;
  source.height = area.height;
  const sourceContext = source.getContext('2d');
  if (!sourceContext) throw new Error('No canvas to crop on');
  sourceContext.drawImage(
    image,
    area.x,
    area.y,
    area.width,
    area.height,
    0,
    0,
    area.width,
    area.height,
  );

  const size = cropTargetSize(variant);
  const target = document.createElement('canvas');
  target.width = size.width;
  target.height = size.height;
  const context = target.getContext('2d');
  if (!context) throw new Error('No canvas to crop on');
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  context.drawImage(source, 0, 0, size.width, size.height);
  return target.toDataURL('image/png');
}
