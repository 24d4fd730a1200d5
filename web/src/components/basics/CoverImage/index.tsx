import { useCoverUrl } from '../../../hooks/files/use-cover-url';
import { cn } from '../../../prismel/utils/cn';

export interface CoverImageProps {
  cover: string | null | undefined;
  alt?: string;
  className?: string;
}

/** A stored cover, resolved to an address it can be shown from. */
export function CoverImage({ cover, alt = 'cover', className }: CoverImageProps) {
  const { url, loading } = useCoverUrl(cover);
  if (!cover?.trim()) return null;
  if (loading)
    return (
      <div data-testid="cover-loading" className={cn('animate-pulse bg-secondary', className)} />
    );
  if (!url) return null;
  // A new element per address, so the previous cover never shows while the next one loads.
  return <img key={url} src={url} alt={alt} className={className} />;
}
