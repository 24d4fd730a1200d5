import { afterEach, describe, expect, it, vi } from 'vitest';
import { ITEM_ATTR, ITEM_VIEW_ATTR } from '../constants/item-attributes';
import { disintegrateItems, findItemElements } from './disintegrate';
import { SAND } from './disintegrate-grains';
import { takePicture } from './disintegrate-picture';
import { crumble } from './sounds';

vi.mock('./sounds', () => ({ crumble: vi.fn() }));

afterEach(() => {
  document.body.replaceChildren();
  vi.mocked(crumble).mockClear();
  vi.restoreAllMocks();
});

/** A card at a fixed place on the page, marked with `attribute` = `id`. */
function card(
  id: string,
  { attribute = ITEM_ATTR, left = 20, top = 40, width = 200, height = 60 } = {},
) {
  const element = document.createElement('div');
  element.setAttribute(attribute, id);
  Object.assign(element.style, {
    position: 'fixed',
    left: `${left}px`,
    top: `${top}px`,
    width: `${width}px`,
    height: `${height}px`,
    background: 'rgb(30, 120, 200)',
    color: 'rgb(250, 250, 250)',
    font: '16px sans-serif',
  });
  element.textContent = `Task ${id}`;
  document.body.append(element);
  return element;
}

const overlays = () => [...document.querySelectorAll<HTMLCanvasElement>('body > canvas')];

function paintedPixels(canvas: HTMLCanvasElement): number {
  const { data } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
  let count = 0;
  for (let p = 3; p < data.length; p += 4) if (data[p]! > 0) count++;
  return count;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, SAND.durationMs + 200));

describe('findItemElements', () => {
  it('takes the open view before the row, escapes ids and skips empty and missing ones', () => {
    const row = card('a');
    const view = card('a', { attribute: ITEM_VIEW_ATTR });
    const odd = card('x"] y\\');
    const other = card('b');
    expect(findItemElements(['', 'a', 'missing', 'x"] y\\', 'b', 'a'])).toEqual([view, odd, other]);
    expect(findItemElements(['a'])).not.toContain(row);
  });
});

describe('disintegrateItems', () => {
  it('paints the sand over the element, hides it, plays the crumble once, and resolves', async () => {
    const element = card('a');
    element.style.visibility = 'visible';
    await disintegrateItems(['a']);
    const [overlay] = overlays();
    expect(overlays()).toHaveLength(1);
    expect(paintedPixels(overlay!)).toBeGreaterThan(1000);
    expect([overlay!.width, overlay!.height]).toEqual([200, 60 + 2 * SAND.rise]);
    const rect = overlay!.getBoundingClientRect();
    expect([rect.left, rect.top]).toEqual([20, 40 - SAND.rise]);
    const style = getComputedStyle(overlay!);
    expect([style.position, style.pointerEvents, style.zIndex]).toEqual(['fixed', 'none', '2000']);
    expect(element.style.visibility).toBe('hidden');
    expect(crumble).toHaveBeenCalledTimes(1);

    await settle();
    expect(overlays()).toHaveLength(0);
    expect(element.style.visibility).toBe('visible');
  });

  it('dissolves only the part of an element inside the window', async () => {
    card('a', { top: -30, height: 60 });
    await disintegrateItems(['a']);
    const [overlay] = overlays();
    expect(overlay!.height).toBe(30 + 2 * SAND.rise);
    expect(overlay!.getBoundingClientRect().top).toBe(-SAND.rise);
    await settle();
  });

  it('dissolves at most eight elements in one call, with one crumble', async () => {
    const ids = Array.from({ length: 10 }, (_, i) => `t${i}`);
    ids.forEach((id, i) => card(id, { top: i * 30, height: 20 }));
    await disintegrateItems(ids);
    expect(overlays()).toHaveLength(SAND.maxElements);
    expect(crumble).toHaveBeenCalledTimes(1);
    await settle();
  });

  it.each([
    ['the user prefers reduced motion', true, ['a']],
    ['no element shows the items', false, ['missing', '']],
  ])('resolves at once without sand or sound when %s', async (_, reduced, ids) => {
    vi.spyOn(window, 'matchMedia').mockReturnValue({ matches: reduced } as MediaQueryList);
    const element = card('a');
    const started = performance.now();
    await disintegrateItems(ids);
    expect(performance.now() - started).toBeLessThan(SAND.revealDelayMs);
    expect(overlays()).toHaveLength(0);
    expect(element.style.visibility).toBe('');
    expect(crumble).not.toHaveBeenCalled();
  });
});

describe('takePicture', () => {
  const visibleOf = (element: Element) => {
    const { left, top, width, height } = element.getBoundingClientRect();
    return { left, top, width, height };
  };
  const colourAt = (picture: { width: number; data: Uint8ClampedArray }, x: number, y: number) => [
    ...picture.data.subarray((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 4),
  ];

  it('copies the markup of a card', async () => {
    const element = card('a');
    const taken = await takePicture(element, visibleOf(element));
    expect(taken!.kind).toBe('markup');
    expect(colourAt(taken!.picture, 180, 50)).toEqual([30, 120, 200, 255]);
  });

  it('paints a panel above the area limit from its layout, with its text as bars', async () => {
    const element = card('p', { left: 0, top: 0, width: 700, height: 500 });
    element.style.font = '40px/50px sans-serif';
    element.textContent = 'MMMMMMMM';
    const taken = await takePicture(element, visibleOf(element));
    expect(taken!.kind).toBe('shape');
    const { picture } = taken!;
    expect(colourAt(picture, 600, 400)).toEqual([30, 120, 200, 255]);
    // The bar is 72 % of the font size high (28.8 px), centred on the 50 px line.
    const bar = colourAt(picture, 20, 25);
    expect(bar[0]).toBeGreaterThan(200);
    expect(colourAt(picture, 20, 5)).toEqual([30, 120, 200, 255]);
  });

  it('draws an image element from its own source', async () => {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 10;
    const context = canvas.getContext('2d')!;
    context.fillStyle = 'rgb(255, 0, 0)';
    context.fillRect(0, 0, 10, 10);
    const image = new Image();
    image.src = canvas.toDataURL();
    await image.decode();
    Object.assign(image.style, {
      position: 'fixed',
      left: '0',
      top: '0',
      width: '100px',
      height: '50px',
    });
    document.body.append(image);
    const taken = await takePicture(image, visibleOf(image));
    expect(taken!.kind).toBe('media');
    expect(colourAt(taken!.picture, 50, 25)).toEqual([255, 0, 0, 255]);
  });
});
