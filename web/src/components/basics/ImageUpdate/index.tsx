import { useCallback, useState } from 'react';
import Cropper from 'react-easy-crop';
import type { Area, Point } from 'react-easy-crop';
import { useTranslation } from 'react-i18next';
import { Button } from '../../../prismel/components/Button';
import { Dialog } from '../../../prismel/components/Dialog';
import { cropBase64 } from '../../../utils/helpers/crop-base64';
import { type ImageVariant, cropShape } from './crop-image';

export interface ImageUpdateProps {
  variant: ImageVariant;
  /** The picked image as a data address; the dialog is open while it is not empty. */
  image: string;
  setImage: (image: string) => void;
  /** Called with the cropped image as a data address. */
  onChange: (image: string) => void;
}

const START: Point = { x: 0, y: 0 };

/** The crop dialog for a picked logo, avatar or space image. */
export function ImageUpdate({ variant, image, setImage, onChange }: ImageUpdateProps) {
  const { t } = useTranslation();
  const shape = cropShape(variant);
  const [crop, setCrop] = useState<Point>(START);
  const [zoom, setZoom] = useState(1);
  const [area, setArea] = useState<Area | null>(null);

  const [shown, setShown] = useState(image);
  if (shown !== image) {
    // A new picture starts centred and unzoomed.
    setShown(image);
    setCrop(START);
    setZoom(1);
    setArea(null);
  }

  const onCropComplete = useCallback((_: Area, pixels: Area) => setArea(pixels), []);

  const accept = async () => {
    if (!area) return;
    try {
      onChange(await cropBase64(image, area, variant));
    } finally {
      setImage('');
    }
  };

  return (
    <Dialog open={!!image} onOpenChange={(open) => (open ? undefined : setImage(''))}>
      <Dialog.Content
        id="image-update-modal"
        variant="dark"
        enableClose={false}
        className="bg-transparent px-0 py-0 shadow-none"
        aria-describedby={undefined}
      >
        <div className="flex flex-col gap-4 rounded-[14px] border border-primaryBorder bg-primary p-5 shadow-lg">
          <div className="flex flex-col gap-1">
            <Dialog.Title>
              {variant === 'logo' ? t('profile.teams.croplogo') : t('general.cropimage')}
            </Dialog.Title>
            {variant === 'logo' ? (
              <p className="text-xs text-secondaryText">{t('profile.teams.croplogo_hint')}</p>
            ) : null}
          </div>
          <div
            className="relative overflow-hidden rounded-lg bg-secondary"
            style={{ width: shape.frame.width, height: shape.frame.height, maxWidth: '80vw' }}
          >
            <Cropper
              image={image}
              crop={crop}
              zoom={zoom}
              aspect={shape.aspect}
              minZoom={1}
              maxZoom={3}
              cropShape="rect"
              objectFit="contain"
              showGrid={false}
              onCropChange={setCrop}
              onZoomChange={setZoom}
              onCropComplete={onCropComplete}
            />
          </div>
          <input
            type="range"
            aria-label="Zoom"
            min={1}
            max={3}
            step={0.1}
            value={zoom}
            onChange={(event) => setZoom(Number(event.target.value))}
            className="w-full accent-blue"
          />
          <div className="flex justify-end gap-2">
            <Button variant="secondary" onClick={() => setImage('')}>
              {t('general.discard')}
            </Button>
            <Button variant="primary" disabled={!area} onClick={() => void accept()}>
              {t('general.accept')}
            </Button>
          </div>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}

export default ImageUpdate;
