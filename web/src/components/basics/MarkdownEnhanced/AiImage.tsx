import { useRef } from 'react';
import { ButtonIcon } from '../../../prismel/components/ButtonIcon';
import { Icon, hvDownload, hvFolder, hvMaximize } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import { useImageUrlActions } from '../../../hooks/files/use-image-url-actions';
import { useDashboardStore } from '../../stores/use-dashboard-store';

export interface AiImageProps {
  src: string;
  alt?: string;
  /** Smaller buttons, for carousel tiles. */
  compact?: boolean;
  /** Replaces opening the media gallery with this one image. */
  onOpen?: () => void;
  className?: string;
}

function notYet(label: string, available: boolean): string {
  return available ? label : `${label} (not available yet)`;
}

/** An image of rendered text, with download, full-size and save actions on hover. */
export function AiImage({ src, alt = '', compact = false, onOpen, className }: AiImageProps) {
  const imgRef = useRef<HTMLImageElement>(null);
  const { handleDownload, handleSave, saving, available } = useImageUrlActions({
    src,
    alt,
    imgRef,
  });
  const open = () => {
    if (onOpen) onOpen();
    else useDashboardStore.getState().setGalleryCustom([{ src, alt }], 0);
  };
  const size = compact ? 'xsmall' : 'small';
  return (
    <span
      data-testid="ai-image"
      className={cn(
        'group relative inline-block max-w-full overflow-hidden rounded-[14px] align-top',
        className,
      )}
    >
      <img
        ref={imgRef}
        src={src}
        alt={alt}
        className="block h-full max-w-full cursor-zoom-in rounded-[14px] object-cover"
        onClick={open}
      />
      <span
        aria-hidden
        className="pointer-events-none absolute inset-0 bg-gradient-to-t from-black/55 via-transparent via-50% to-transparent opacity-0 transition-opacity duration-200 group-hover:opacity-100"
      />
      <span className="absolute bottom-2 left-2 flex gap-1 opacity-0 transition-opacity duration-200 group-hover:opacity-100 group-focus-within:opacity-100">
        <ButtonIcon
          variant="hover"
          size={size}
          aria-label="Download"
          title={notYet('Download', available)}
          icon={<Icon icon={hvDownload} size="2xsmall" color="white" />}
          onClick={handleDownload}
        />
        <ButtonIcon
          variant="hover"
          size={size}
          aria-label="Full size"
          title="Full size"
          icon={<Icon icon={hvMaximize} size="2xsmall" color="white" />}
          onClick={open}
        />
        <ButtonIcon
          variant="hover"
          size={size}
          aria-label="Save to files"
          title={saving ? 'Saving…' : notYet('Save to files', available)}
          disabled={saving}
          icon={<Icon icon={hvFolder} size="2xsmall" color="white" />}
          onClick={handleSave}
        />
      </span>
    </span>
  );
}
