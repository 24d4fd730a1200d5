// The picture of an element about to dissolve, taken while it is still on the page: its
// media when it is mostly a picture, else a copy of its markup, else its painted shape.
import { SAND } from './disintegrate-grains';
import type { Box, Picture } from './disintegrate-grains';
import { paintShape } from './disintegrate-shape';

export type PictureKind = 'media' | 'markup' | 'shape';

/** Share of the element's area a lone image or video must cover to stand for it. */
const MEDIA_SHARE = 0.55;

const STYLED = [
  'display',
  'flex-direction',
  'align-items',
  'justify-content',
  'gap',
  'padding',
  'margin',
  'width',
  'height',
  'box-sizing',
  'background-color',
  'background-image',
  'border',
  'border-radius',
  'color',
  'font-family',
  'font-size',
  'font-weight',
  'line-height',
  'letter-spacing',
  'text-align',
  'white-space',
  'overflow',
  'opacity',
  'position',
  'left',
  'top',
];

const area = (rect: { width: number; height: number }) => rect.width * rect.height;

/** The element itself when it is an image or video, or its only one when that covers most of it. */
export function mediaOf(element: Element): HTMLImageElement | HTMLVideoElement | null {
  if (element instanceof HTMLImageElement || element instanceof HTMLVideoElement) return element;
  const media = element.querySelectorAll<HTMLImageElement | HTMLVideoElement>('img, video');
  if (media.length !== 1) return null;
  const only = media[0]!;
  const share = area(only.getBoundingClientRect()) / area(element.getBoundingClientRect());
  return share > MEDIA_SHARE ? only : null;
}

/** Data, blob and same-origin addresses can be drawn without tainting the canvas. */
export function drawsDirectly(source: string, origin = window.location.origin): boolean {
  try {
    const url = new URL(source, window.location.href);
    return url.protocol === 'data:' || url.protocol === 'blob:' || url.origin === origin;
  } catch {
    return false;
  }
}

function loadImage(src: string, crossOrigin: boolean): Promise<HTMLImageElement> {
  const image = new Image();
  if (crossOrigin) image.crossOrigin = 'anonymous';
  image.src = src;
  return image.decode().then(() => image);
}

function canvasOf(width: number, height: number): CanvasRenderingContext2D | null {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas.getContext('2d', { willReadFrequently: true });
}

/** The canvas's pixels, or null when a foreign picture has made it unreadable. */
function readBack(context: CanvasRenderingContext2D): Picture | null {
  const { width, height } = context.canvas;
  try {
    return { width, height, data: context.getImageData(0, 0, width, height).data };
  } catch {
    return null;
  }
}

async function fromMedia(
  media: HTMLImageElement | HTMLVideoElement,
  visible: Box,
  width: number,
  height: number,
) {
  const source = media instanceof HTMLVideoElement ? media.poster : media.currentSrc || media.src;
  if (!source) return null;
  const direct = drawsDirectly(source);
  const image =
    direct && media instanceof HTMLImageElement && media.complete && media.naturalWidth > 0
      ? media
      : await loadImage(source, !direct);
  const context = canvasOf(width, height);
  if (!context) return null;
  const rect = media.getBoundingClientRect();
  context.drawImage(
    image,
    rect.left - visible.left,
    rect.top - visible.top,
    rect.width,
    rect.height,
  );
  return readBack(context);
}

/** A deep copy carrying, on its first nodes, the computed styles that shape it. */
export function copyWithStyles(element: Element): Element {
  const copy = element.cloneNode(true) as Element;
  const originals = [element, ...element.querySelectorAll('*')];
  const copies = [copy, ...copy.querySelectorAll('*')];
  const count = Math.min(originals.length, SAND.styledNodes);
  for (let i = 0; i < count; i++) {
    const target = copies[i];
    if (!(target instanceof HTMLElement || target instanceof SVGElement)) continue;
    const computed = getComputedStyle(originals[i]!);
    for (const property of STYLED)
      target.style.setProperty(property, computed.getPropertyValue(property));
  }
  // A picture of vector graphics loads nothing from outside; what would need it goes.
  for (const node of copy.querySelectorAll('img, video, iframe, frame, canvas')) {
    if (node instanceof HTMLImageElement && node.getAttribute('src')?.startsWith('data:')) continue;
    node.remove();
  }
  return copy;
}

async function fromMarkup(element: Element, visible: Box, width: number, height: number) {
  const rect = element.getBoundingClientRect();
  const copy = copyWithStyles(element);
  if (copy instanceof HTMLElement) {
    // The copy stands alone in its picture: no offsets or margins from where it was.
    Object.assign(copy.style, { position: 'static', left: 'auto', top: 'auto', margin: '0' });
  }
  const markup = new XMLSerializer().serializeToString(copy);
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">` +
    `<foreignObject x="${rect.left - visible.left}" y="${rect.top - visible.top}" ` +
    `width="${rect.width}" height="${rect.height}">${markup}</foreignObject></svg>`;
  const image = await loadImage(
    `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`,
    false,
  );
  const context = canvasOf(width, height);
  if (!context) return null;
  context.drawImage(image, 0, 0);
  return readBack(context);
}

/** The first picture of `element` that can be had, or null when no canvas can be drawn on. */
export async function takePicture(
  element: Element,
  visible: Box,
): Promise<{ kind: PictureKind; picture: Picture } | null> {
  const width = Math.round(visible.width);
  const height = Math.round(visible.height);
  const media = mediaOf(element);
  if (media) {
    const picture = await fromMedia(media, visible, width, height).catch(() => null);
    if (picture) return { kind: 'media', picture };
  } else if (area(visible) <= SAND.panelArea) {
    const picture = await fromMarkup(element, visible, width, height).catch(() => null);
    if (picture) return { kind: 'markup', picture };
  }
  const context = canvasOf(width, height);
  if (!context) return null;
  paintShape(context, element, visible);
  const picture = readBack(context);
  return picture && { kind: 'shape', picture };
}
