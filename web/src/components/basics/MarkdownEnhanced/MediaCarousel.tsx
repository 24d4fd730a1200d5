import { useCallback, useEffect, useRef, useState } from 'react';
import { Icon, hvChrevronLeft, hvChrevronRight } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import type { MediaItem } from '../../../utils/helpers/markdown-media';
import { useDashboardStore } from '../../stores/use-dashboard-store';
import { AiImage } from './AiImage';

const SCROLL_STEP = 240;
const EDGE = 4;

export interface MediaCarouselProps {
  items: MediaItem[];
}

/** A row of image tiles above the text; a tile opens the gallery with all of them. */
export function MediaCarousel({ items }: MediaCarouselProps) {
  const row = useRef<HTMLDivElement>(null);
  const [hover, setHover] = useState(false);
  const [room, setRoom] = useState({ left: false, right: false });

  const measure = useCallback(() => {
    const element = row.current;
    if (!element) return;
    const left = element.scrollLeft > EDGE;
    const right = element.scrollWidth - element.clientWidth - element.scrollLeft > EDGE;
    setRoom((before) =>
      before.left === left && before.right === right ? before : { left, right },
    );
  }, []);

  useEffect(() => {
    measure();
    const element = row.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [measure, items.length]);

  const scroll = (direction: -1 | 1) =>
    row.current?.scrollBy({ left: direction * SCROLL_STEP, behavior: 'smooth' });
  const open = (index: number) =>
    useDashboardStore.getState().setGalleryCustom(
      items.map(({ src, alt }) => ({ src, alt })),
      index,
    );
  const pair = items.length === 2;

  return (
    <div
      data-testid="media-carousel"
      className="relative mb-3"
      onPointerEnter={() => setHover(true)}
      onPointerLeave={() => setHover(false)}
    >
      <div
        ref={row}
        onScroll={measure}
        className="flex gap-2 overflow-x-auto [scrollbar-width:none] [&::-webkit-scrollbar]:hidden"
      >
        {items.map((item, index) => (
          <div
            key={item.src}
            className={cn(
              'shrink-0 overflow-hidden rounded-[14px] border border-primaryBorder bg-secondary transition-colors hover:border-accent/40',
              pair ? 'h-[180px] w-[calc(50%-4px)]' : 'h-[130px] w-[180px]',
            )}
          >
            <AiImage
              src={item.src}
              alt={item.alt}
              compact
              className="size-full [&_img]:size-full"
              onOpen={() => open(index)}
            />
          </div>
        ))}
      </div>
      {(['left', 'right'] as const).map((side) =>
        hover && room[side] ? (
          <button
            key={side}
            type="button"
            aria-label={side === 'left' ? 'Scroll left' : 'Scroll right'}
            onClick={() => scroll(side === 'left' ? -1 : 1)}
            className={cn(
              'absolute top-1/2 flex size-7 -translate-y-1/2 items-center justify-center rounded-full border border-primaryBorder bg-primary/90 shadow-primary',
              side === 'left' ? 'left-2' : 'right-2',
            )}
          >
            <Icon icon={side === 'left' ? hvChrevronLeft : hvChrevronRight} size="small" />
          </button>
        ) : null,
      )}
      {items.length > 2 ? (
        <span className="pointer-events-none absolute right-2 bottom-2 rounded-full bg-black/60 px-2 py-0.5 text-[11px] text-white backdrop-blur-sm">
          {items.length} images
        </span>
      ) : null}
    </div>
  );
}
