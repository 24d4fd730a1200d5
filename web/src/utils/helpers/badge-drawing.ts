// Pictures of the unread count: the 16 px overlay badge and the 32 px tray icon
// with its red dot. The layouts are plain numbers, so they can be checked without
// a canvas; the drawing needs one.

export const BADGE_RED = '#FF3B30';
export const BADGE_SIZE = 16;
export const TRAY_SIZE = 32;
export const PRODUCT_NAME = 'Halvenrod';

export interface BadgeGlyph {
  text: string;
  /** Bold sans-serif size in pixels. */
  fontPx: number;
}

export function badgeGlyph(count: number): BadgeGlyph {
  return { text: count > 99 ? '99+' : String(count), fontPx: count > 9 ? 9 : 11 };
}

export interface TrayLayout {
  /** Where the icon is drawn, and the side of the square it fills. */
  x: number;
  y: number;
  side: number;
  /** The red dot, with an unread count only. */
  dot?: { cx: number; cy: number; r: number };
}

// The window icon has a transparent margin; drawing it 1/0.92 larger fills the tray.
const ICON_BLEED = 0.92;

export function trayLayout(count: number): TrayLayout {
  const unread = count > 0;
  const size = unread ? Math.round(TRAY_SIZE * 0.8) : TRAY_SIZE;
  const side = Math.round(size / ICON_BLEED);
  // Half up, as Math.round does: -1.5 gives -1.
  const shift = Math.round((size - side) / 2);
  if (!unread) return { x: shift, y: shift, side };
  const r = Math.round(TRAY_SIZE * 0.2);
  return {
    x: 2 + shift,
    y: TRAY_SIZE - size - 2 + shift,
    side,
    dot: { cx: TRAY_SIZE - r, cy: r, r },
  };
}

export function trayTooltip(count: number): string {
  return count > 0 ? `${PRODUCT_NAME} — ${count} unread` : PRODUCT_NAME;
}

function context(width: number, height: number): CanvasRenderingContext2D {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const drawing = canvas.getContext('2d');
  if (!drawing) throw new Error('no 2D canvas to draw the badge on');
  return drawing;
}

function disc(drawing: CanvasRenderingContext2D, cx: number, cy: number, r: number): void {
  drawing.fillStyle = BADGE_RED;
  drawing.beginPath();
  drawing.arc(cx, cy, r, 0, 2 * Math.PI);
  drawing.fill();
}

/** The overlay badge: a red disc filling 16 by 16 pixels with the count in white. */
export function drawBadge(count: number): ImageData {
  const drawing = context(BADGE_SIZE, BADGE_SIZE);
  const half = BADGE_SIZE / 2;
  disc(drawing, half, half, half);
  const glyph = badgeGlyph(count);
  drawing.fillStyle = '#FFFFFF';
  drawing.font = `bold ${glyph.fontPx}px sans-serif`;
  drawing.textAlign = 'center';
  drawing.textBaseline = 'middle';
  drawing.fillText(glyph.text, half, half + 1);
  return drawing.getImageData(0, 0, BADGE_SIZE, BADGE_SIZE);
}

/** The tray picture: the window icon, smaller with a red dot when anything is unread. */
export function drawTrayPicture(
  icon: { width: number; height: number; rgba: ArrayLike<number> },
  count: number,
): ImageData {
  const source = context(icon.width, icon.height);
  source.putImageData(
    new ImageData(Uint8ClampedArray.from(icon.rgba), icon.width, icon.height),
    0,
    0,
  );
  const drawing = context(TRAY_SIZE, TRAY_SIZE);
  const layout = trayLayout(count);
  drawing.drawImage(source.canvas, layout.x, layout.y, layout.side, layout.side);
  if (layout.dot) disc(drawing, layout.dot.cx, layout.dot.cy, layout.dot.r);
  return drawing.getImageData(0, 0, TRAY_SIZE, TRAY_SIZE);
}
