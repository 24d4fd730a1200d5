import { cropTargetSize } from '../../../utils/helpers/crop-base64';

export type ImageVariant = 'logo' | 'avatar' | 'space';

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
  const output = cropTargetSize(variant);
  return variant === 'logo'
    ? { aspect: 3 / 2, output, frame: { width: 480, height: 340 } }
    : { aspect: 1, output, frame: { width: 400, height: 400 } };
}
