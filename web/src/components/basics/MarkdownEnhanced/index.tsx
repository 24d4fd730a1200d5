import { useMemo } from 'react';
import Markdown, { type Components } from 'react-markdown';
import remarkGfm from 'remark-gfm';
import { cn } from '../../../prismel/utils/cn';
import { MARKDOWN_PROSE_CLASSES } from '../../../utils/constants/markdown-prose';
import { extractMediaUrls } from '../../../utils/helpers/markdown-media';
import { AiImage } from './AiImage';
import { MediaCarousel } from './MediaCarousel';
import { SmartLink } from './SmartLink';

export { AiImage } from './AiImage';
export { MediaCarousel } from './MediaCarousel';
export { SmartLink } from './SmartLink';

export interface MarkdownEnhancedProps {
  /** The markdown text. */
  children: string;
  /** Typography classes; the shared prose classes by default. */
  className?: string;
}

const REMARK_PLUGINS = [remarkGfm];

type HastChild = { type: string; tagName?: string; value?: string };

// A paragraph of nothing but pictures (and blanks) is drawn without its element, as the
// pictures are tiles of their own.
function onlyMedia(children: readonly HastChild[] | undefined): boolean {
  if (!children?.length) return false;
  let media = false;
  for (const child of children) {
    if (child.type === 'element' && (child.tagName === 'img' || child.tagName === 'video'))
      media = true;
    else if (!(child.type === 'text' && !child.value?.trim())) return false;
  }
  return media;
}

/**
 * Markdown written by people or the assistant, with the GitHub extensions, safe links with
 * live cards, and images as tiles (two or more gathered into a carousel above the text).
 * Raw HTML is never rendered.
 */
export function MarkdownEnhanced({
  children,
  className = MARKDOWN_PROSE_CLASSES,
}: MarkdownEnhancedProps) {
  const media = useMemo(() => extractMediaUrls(children), [children]);
  const carousel = media.length >= 2;
  const components = useMemo<Components>(
    () => ({
      a: ({ href, children: text }) => <SmartLink href={href}>{text}</SmartLink>,
      img: ({ src, alt }) =>
        carousel || typeof src !== 'string' || !src ? null : <AiImage src={src} alt={alt ?? ''} />,
      p: ({ node, children: content }) =>
        onlyMedia(node?.children) ? <>{content}</> : <p>{content}</p>,
    }),
    [carousel],
  );
  return (
    <div data-testid="markdown">
      {carousel ? <MediaCarousel items={media} /> : null}
      <div className={cn(className)}>
        <Markdown remarkPlugins={REMARK_PLUGINS} skipHtml components={components}>
          {children}
        </Markdown>
      </div>
    </div>
  );
}

export default MarkdownEnhanced;
