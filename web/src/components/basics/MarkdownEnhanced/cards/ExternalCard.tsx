import { useState, type KeyboardEvent } from 'react';
import { Icon, hvImage, hvWorld } from '../../../../prismel/components/Icons';
import { displayHost } from '../../../../utils/helpers/internal-link';
import { faviconUrl, screenshotUrl } from '../../../../utils/helpers/link-preview';
import { previewSettings } from '../../../../utils/startup/config';

export interface ExternalCardProps {
  url: string;
  host: string;
  onOpen: () => void;
}

function Favicon({ src, size }: { src: string | undefined; size: 16 | 32 }) {
  const [failed, setFailed] = useState(false);
  if (!src || failed)
    return (
      <Icon icon={size === 16 ? hvWorld : hvImage} size={size === 16 ? 'medium' : '3xlarge'} />
    );
  return <img src={src} alt="" width={size} height={size} onError={() => setFailed(true)} />;
}

/** A preview of another site; the screenshot and favicon come only from configured services. */
export function ExternalCard({ url, host, onOpen }: ExternalCardProps) {
  const [shotFailed, setShotFailed] = useState(false);
  const shot = screenshotUrl(url, previewSettings);
  const favicon = faviconUrl(host, previewSettings);
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    onOpen();
  };
  return (
    <div
      role="link"
      tabIndex={0}
      data-testid="link-card"
      className="flex cursor-pointer flex-col outline-none"
      onClick={onOpen}
      onKeyDown={onKeyDown}
    >
      {shot && !shotFailed ? (
        <img
          src={shot}
          alt=""
          className="h-[180px] w-full object-cover object-top"
          onError={() => setShotFailed(true)}
        />
      ) : (
        <div className="flex h-[180px] flex-col items-center justify-center gap-2 bg-secondary text-secondaryText">
          <span className="flex size-14 items-center justify-center rounded-[12px] border border-primaryBorder bg-primary">
            <Favicon src={favicon} size={32} />
          </span>
          <span className="text-xs">Preview unavailable</span>
        </div>
      )}
      <div className="flex flex-col gap-1 border-t border-primaryBorder px-4 py-3">
        <span className="flex items-center gap-2 text-sm font-semibold text-primaryText">
          <Favicon src={favicon} size={16} />
          {displayHost(host)}
        </span>
        <span className="truncate text-xs text-secondaryText">{url}</span>
      </div>
    </div>
  );
}
