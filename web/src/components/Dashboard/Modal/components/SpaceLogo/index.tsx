import { useRef, useState } from 'react';
import type { ChangeEvent } from 'react';
import { ButtonIcon } from '../../../../../prismel/components/ButtonIcon';
import { Icon, hvImage, hvTrash } from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';
import { spaceInitial } from '../../../../../hooks/spaces/use-space-delete';
import { toBase64 } from '../../../../../utils/helpers/to-base64';
import { ImageUpdate } from '../../../../basics/ImageUpdate';

export interface SpaceLogoProps {
  logo?: string | null;
  name?: string;
  color?: string;
  onLogoChange: (logo: string) => void;
  className?: string;
}

export const LOGO_TYPES = 'image/png,image/jpeg';

/** Whether a chosen file may become a logo: PNG or JPEG only. */
export function isLogoFile(file: { type: string }): boolean {
  return LOGO_TYPES.split(',').includes(file.type);
}

/**
 * A space's logo, or its colour square with the first letter; a click picks a new image,
 * which the square crop dialog turns into the logo.
 */
export function SpaceLogo({ logo, name, color, onLogoChange, className }: SpaceLogoProps) {
  const input = useRef<HTMLInputElement>(null);
  const [picked, setPicked] = useState('');
  const initial = spaceInitial(name);

  const onFile = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    event.target.value = '';
    if (!file || !isLogoFile(file)) return;
    void toBase64(file).then(setPicked, () => undefined);
  };

  return (
    <div className={cn('group relative size-10 shrink-0', className)}>
      <button
        type="button"
        aria-label="Space logo"
        onClick={() => input.current?.click()}
        className="flex size-full items-center justify-center overflow-hidden rounded-lg text-lg font-semibold text-white"
        style={logo ? undefined : { backgroundColor: color }}
      >
        {logo ? (
          <img src={logo} alt="" className="size-full object-cover" />
        ) : initial ? (
          initial
        ) : (
          <Icon icon={hvImage} size="large" color="white" />
        )}
      </button>
      {logo ? (
        <ButtonIcon
          aria-label="Remove logo"
          variant="ghost"
          size="xsmall"
          shadow={false}
          className="absolute -top-2 -right-2 hidden rounded-full bg-primary group-hover:flex"
          icon={<Icon icon={hvTrash} size="xsmall" color="primaryText" />}
          onClick={(event) => {
            event.stopPropagation();
            onLogoChange('');
          }}
        />
      ) : null}
      <input
        ref={input}
        type="file"
        accept={LOGO_TYPES}
        className="hidden"
        data-testid="space-logo-file"
        onChange={onFile}
      />
      <ImageUpdate variant="space" image={picked} setImage={setPicked} onChange={onLogoChange} />
    </div>
  );
}

export default SpaceLogo;
