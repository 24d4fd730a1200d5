import { afterEach, describe, expect, it, vi } from 'vitest';
import { ITEM_ATTR, ITEM_VIEW_ATTR } from '../constants/item-attributes';
import { disintegrateItems, findItemElements } from './disintegrate';
import { SAND } from './disintegrate-grains';
import { copyWithStyles, drawsDirectly, mediaOf, takePicture } from './disintegrate-picture';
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

  it('does not hold the deletion back when the page gets no frames', async () => {
    vi.spyOn(window, 'requestAnimationFrame').mockImplementation(() => 0);
    const element = card('a');
    await disintegrateItems(['a']);
    expect(overlays()).toHaveLength(0);
    expect(element.style.visibility).toBe('');
    expect(crumble).not.toHaveBeenCalled();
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

describe('the parts of a picture', () => {
  const box = (element: HTMLElement, style: string) => {
    element.style.cssText = style;
    return element;
  };

  it.each([
    ['an image covering 60 % of the card', ['width: 60px; height: 100px'], true],
    ['an image covering 50 % of the card', ['width: 50px; height: 100px'], false],
    ['two images', ['width: 90px; height: 100px', 'width: 10px; height: 100px'], false],
  ])('%s stands for it: %s', (_, images, stands) => {
    const element = box(
      document.createElement('div'),
      'display: flex; width: 100px; height: 100px',
    );
    for (const style of images) element.append(box(new Image(), `flex: none; ${style}`));
    document.body.append(element);
    expect(mediaOf(element)).toBe(stands ? element.firstElementChild : null);
  });

  it.each([
    ['data:image/png;base64,AAAA', true],
    ['blob:http://elsewhere.test/1', true],
    ['/files/a.png', true],
    ['https://cdn.elsewhere.test/a.png', false],
  ])('%s is drawn without loading it again: %s', (source, direct) => {
    expect(drawsDirectly(source)).toBe(direct);
  });

  it('writes computed styles on at most 1,200 nodes and drops what a picture cannot load', () => {
    const element = document.createElement('div');
    for (let i = 0; i < 1300; i++)
      element.append(box(document.createElement('span'), 'color: red'));
    element.insertAdjacentHTML(
      'beforeend',
      '<img src="https://elsewhere.test/a.png"><img src="data:image/gif;base64,R0lGODlhAQABAAAAACw="><video></video><iframe></iframe><canvas></canvas>',
    );
    document.body.append(element);
    const copy = copyWithStyles(element);
    const nodes = [copy as HTMLElement, ...copy.querySelectorAll<HTMLElement>('*')];
    expect(nodes[1199]!.style.getPropertyValue('color')).toBe('rgb(255, 0, 0)');
    expect(nodes[1199]!.style.getPropertyValue('font-size')).not.toBe('');
    expect(nodes[1200]!.style.getPropertyValue('font-size')).toBe('');
    expect(copy.querySelectorAll('video, iframe, canvas')).toHaveLength(0);
    expect([...copy.querySelectorAll('img')].map((image) => image.src.slice(0, 5))).toEqual([
      'data:',
    ]);
  });

  it('paints at most 900 nodes of a panel', async () => {
    const panel = card('p', { left: 0, top: 0, width: 800, height: 500 });
    panel.textContent = '';
    panel.style.display = 'flex';
    panel.style.flexWrap = 'wrap';
    for (let i = 0; i < 1000; i++)
      panel.append(
        box(document.createElement('i'), 'width: 20px; height: 20px; background: rgb(0, 255, 0)'),
      );
    const taken = await takePicture(panel, { left: 0, top: 0, width: 800, height: 500 });
    expect(taken!.kind).toBe('shape');
    const at = (index: number) => {
      const x = (index % 40) * 20 + 10;
      const y = Math.floor(index / 40) * 20 + 10;
      return [...taken!.picture.data.subarray((y * 800 + x) * 4, (y * 800 + x) * 4 + 4)];
    };
    // The panel is the first node visited, so its first 899 children are painted.
    expect([at(0), at(898)]).toEqual([
      [0, 255, 0, 255],
      [0, 255, 0, 255],
    ]);
    expect([at(899), at(999)]).toEqual([
      [30, 120, 200, 255],
      [30, 120, 200, 255],
    ]);
  });
});
