// Paints a panel from its live layout: blocks for its backgrounds and media, bars for its
// lines of text. Large panels are painted this way because copying their markup is slow.
import { SAND } from './disintegrate-grains';
import type { Box } from './disintegrate-grains';

let probe: CanvasRenderingContext2D | null | undefined;
const alphas = new Map<string, number>();

/** The opacity of a computed colour, in any syntax the browser accepts, read back from a pixel. */
export function colorAlpha(color: string): number {
  if (!color || color === 'transparent') return 0;
  const known = alphas.get(color);
  if (known !== undefined) return known;
  if (probe === undefined) {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 1;
    probe = canvas.getContext('2d', { willReadFrequently: true });
  }
  if (!probe) return 0;
  probe.clearRect(0, 0, 1, 1);
  probe.fillStyle = 'rgba(0, 0, 0, 0)';
  probe.fillStyle = color;
  probe.fillRect(0, 0, 1, 1);
  const alpha = probe.getImageData(0, 0, 1, 1).data[3]! / 255;
  alphas.set(color, alpha);
  return alpha;
}

/** The height of a text bar: max(2, min(60 % of the line height, 72 % of the font size)). */
export function textBarHeight(lineHeight: number, fontSize: number): number {
  return Math.max(2, Math.min(0.6 * lineHeight, 0.72 * fontSize));
}

function radii(style: CSSStyleDeclaration, rect: DOMRect): number[] {
  const corner = (value: string) =>
    value.endsWith('%')
      ? (parseFloat(value) / 100) * Math.min(rect.width, rect.height)
      : parseFloat(value) || 0;
  return [
    corner(style.borderTopLeftRadius),
    corner(style.borderTopRightRadius),
    corner(style.borderBottomRightRadius),
    corner(style.borderBottomLeftRadius),
  ];
}

function roundedBox(context: CanvasRenderingContext2D, rect: DOMRect, corners: number[]) {
  context.beginPath();
  context.roundRect(rect.left, rect.top, rect.width, rect.height, corners);
}

const overlaps = (rect: DOMRect, area: Box) =>
  rect.right > area.left &&
  rect.bottom > area.top &&
  rect.left < area.left + area.width &&
  rect.top < area.top + area.height;

function paintText(context: CanvasRenderingContext2D, node: Element, style: CSSStyleDeclaration) {
  const fontSize = parseFloat(style.fontSize) || 16;
  const range = document.createRange();
  context.fillStyle = style.color;
  context.globalAlpha = 0.8;
  for (const child of node.childNodes) {
    if (child.nodeType !== Node.TEXT_NODE || !child.textContent?.trim()) continue;
    range.selectNodeContents(child);
    for (const line of range.getClientRects()) {
      if (line.width <= 0) continue;
      // A line height of "normal" has no number: the line's own box stands in for it.
      const height = textBarHeight(parseFloat(style.lineHeight) || line.height, fontSize);
      const top = line.top + (line.height - height) / 2;
      context.beginPath();
      context.roundRect(line.left, top, line.width, height, Math.min(3, height / 2));
      context.fill();
    }
  }
  context.globalAlpha = 1;
}

function paintNode(
  context: CanvasRenderingContext2D,
  node: Element,
  area: Box,
  budget: { left: number },
) {
  if (budget.left <= 0) return;
  budget.left--;
  const style = getComputedStyle(node);
  if (style.display === 'none' || style.visibility === 'hidden' || parseFloat(style.opacity) < 0.05)
    return;
  if (style.display === 'contents') {
    for (const child of node.children) paintNode(context, child, area, budget);
    return;
  }
  const rect = node.getBoundingClientRect();
  if (rect.width <= 0 || rect.height <= 0 || !overlaps(rect, area)) return;
  if (node instanceof HTMLImageElement || node instanceof HTMLVideoElement) {
    context.globalAlpha = 0.22;
    context.fillStyle = style.color;
    context.fillRect(rect.left, rect.top, rect.width, rect.height);
    context.globalAlpha = 1;
    return;
  }
  const corners = radii(style, rect);
  if (colorAlpha(style.backgroundColor) > 0.03) {
    context.fillStyle = style.backgroundColor;
    roundedBox(context, rect, corners);
    context.fill();
  }
  paintText(context, node, style);
  const clips = style.overflowX !== 'visible' || style.overflowY !== 'visible';
  if (clips) {
    context.save();
    roundedBox(context, rect, corners);
    context.clip();
  }
  for (const child of node.children) paintNode(context, child, area, budget);
  if (clips) context.restore();
}

/** Paints `element` into `context`, whose origin is the top left corner of `visible`. */
export function paintShape(
  context: CanvasRenderingContext2D,
  element: Element,
  visible: Box,
): void {
  context.save();
  context.translate(-visible.left, -visible.top);
  for (let node: Element | null = element; node; node = node.parentElement) {
    const background = getComputedStyle(node).backgroundColor;
    if (colorAlpha(background) >= 0.8) {
      context.fillStyle = background;
      context.fillRect(visible.left, visible.top, visible.width, visible.height);
      break;
    }
  }
  paintNode(context, element, visible, { left: SAND.panelNodes });
  context.restore();
}
