// The drag image of rows and cards: a translucent card-sized copy of what is dragged.

export const DRAG_PREVIEW = { maxWidth: 280, maxHeight: 168, offset: 14 } as const;

/** What is dragged in place of a live preview: the label's extension in capitals, else FILE. */
export function formatTileLabel(label: string): string {
  const dot = label.lastIndexOf('.');
  const extension = dot > 0 ? label.slice(dot + 1) : '';
  return extension && extension.length <= 5 ? extension.toUpperCase() : 'FILE';
}

const styled = <K extends keyof HTMLElementTagNameMap>(
  tag: K,
  style: Partial<CSSStyleDeclaration>,
  text?: string,
): HTMLElementTagNameMap[K] => {
  const element = document.createElement(tag);
  Object.assign(element.style, style);
  if (text !== undefined) element.textContent = text;
  return element;
};

/** Stands in for a frame, embedded object or video: its poster, or a tile naming the format. */
function standIn(original: Element, label: string): HTMLElement {
  const { width, height } = original.getBoundingClientRect();
  const size = { width: `${width}px`, height: `${height}px`, flexShrink: '0' };
  const poster = original instanceof HTMLVideoElement ? original.poster : '';
  if (poster) {
    const image = styled('img', { ...size, objectFit: 'contain', display: 'block' });
    image.src = poster;
    image.alt = '';
    return image;
  }
  return styled(
    'div',
    {
      ...size,
      display: 'flex',
      alignItems: 'center',
      justifyContent: 'center',
      background: 'var(--bg-2)',
      color: 'var(--text-3)',
      fontSize: '12px',
      fontWeight: '600',
      letterSpacing: '0.06em',
    },
    formatTileLabel(label),
  );
}

const LIVE = 'iframe, frame, embed, object, video';

function copyOf(source: HTMLElement, rect: DOMRect, label: string): HTMLElement {
  const copy = source.cloneNode(true) as HTMLElement;
  // Items carry ids that renaming looks up: the copy must not answer to them.
  copy.removeAttribute('id');
  for (const node of copy.querySelectorAll('[id]')) node.removeAttribute('id');
  const originals = source.querySelectorAll(LIVE);
  copy.querySelectorAll(LIVE).forEach((node, i) => node.replaceWith(standIn(originals[i]!, label)));
  Object.assign(copy.style, {
    width: `${rect.width}px`,
    height: `${Math.min(rect.height, DRAG_PREVIEW.maxHeight)}px`,
    boxSizing: 'border-box',
    margin: '0',
  });
  return copy;
}

/** The ghost handed to the drag: the copy (or the label alone) in a clipped, translucent card. */
export function buildDragPreview(source: HTMLElement, label: string, count = 1): HTMLElement {
  const rect = source.getBoundingClientRect();
  const content =
    rect.width > 0 && rect.height > 0
      ? copyOf(source, rect, label)
      : styled(
          'div',
          {
            padding: '8px 12px',
            color: 'var(--text-1)',
            fontSize: '13px',
            fontWeight: '500',
            whiteSpace: 'nowrap',
            fontFamily: getComputedStyle(document.body).fontFamily,
          },
          label,
        );
  const frame = styled('div', {
    maxWidth: `${DRAG_PREVIEW.maxWidth}px`,
    maxHeight: `${DRAG_PREVIEW.maxHeight}px`,
    overflow: 'hidden',
  });
  frame.append(content);
  const ghost = styled('div', {
    position: 'fixed',
    left: '-10000px',
    top: '-10000px',
    border: '1px solid var(--border-default)',
    borderRadius: '10px',
    background: 'var(--bg-1)',
    boxShadow: 'var(--shadow-popup)',
    opacity: '0.8',
    overflow: 'hidden',
    pointerEvents: 'none',
  });
  ghost.setAttribute('aria-hidden', 'true');
  ghost.append(frame);
  if (count > 1) {
    ghost.append(
      styled(
        'div',
        {
          position: 'absolute',
          top: '6px',
          right: '6px',
          minWidth: '20px',
          boxSizing: 'border-box',
          padding: '2px 6px',
          borderRadius: '6px',
          background: 'var(--text-1)',
          color: 'var(--bg-1)',
          fontSize: '11px',
          fontWeight: '600',
          lineHeight: '1.4',
          textAlign: 'center',
        },
        String(count),
      ),
    );
  }
  return ghost;
}

/** The part of a drag-start event this needs, from React or from the page. */
export interface DragStart {
  currentTarget: EventTarget | null;
  dataTransfer: DataTransfer | null;
}

/**
 * Replaces the browser's drag image by a card-sized copy of the element carrying the drag
 * handler, 14 px right of and below the pointer, with a badge when `count` is above one.
 */
export function setDragPreview(event: DragStart, label: string, count = 1): void {
  const source = event.currentTarget;
  if (!event.dataTransfer || !(source instanceof HTMLElement)) return;
  const ghost = buildDragPreview(source, label, count);
  document.body.append(ghost);
  event.dataTransfer.setDragImage(ghost, -DRAG_PREVIEW.offset, -DRAG_PREVIEW.offset);
  // The browser takes its picture of the ghost before the next task.
  setTimeout(() => ghost.remove(), 0);
}
