import { afterEach, describe, expect, it } from 'vitest';
import { wheelThroughDialogLock } from './wheel-through-dialog-lock';

// jsdom does no layout: each element states its own scroll and client heights.
function box(
  overflowY: string,
  scrollHeight: number,
  clientHeight: number,
  ...children: HTMLElement[]
) {
  const element = document.createElement('div');
  element.style.overflowY = overflowY;
  Object.defineProperty(element, 'scrollHeight', { value: scrollHeight });
  Object.defineProperty(element, 'clientHeight', { value: clientHeight });
  element.append(...children);
  return element;
}

function wheel(surface: Element, target: Element, deltaY: number) {
  wheelThroughDialogLock({ currentTarget: surface, target, deltaY });
}

afterEach(() => {
  document.body.innerHTML = '';
});

describe('wheelThroughDialogLock', () => {
  it.each([
    ['visible overflow', 'visible', 500, 100, 0],
    ['hidden overflow', 'hidden', 500, 100, 0],
    ['1 px of rounding', 'auto', 101, 100, 0],
    ['auto overflow', 'auto', 500, 100, 40],
    ['scroll overflow', 'scroll', 500, 100, 40],
  ])(
    'scrolls the element under the pointer with %s by %#',
    (_, overflowY, scrollHeight, clientHeight, scrolled) => {
      const leaf = document.createElement('span');
      const list = box(overflowY, scrollHeight, clientHeight, leaf);
      const surface = box('visible', 0, 0, list);
      document.body.append(surface);
      wheel(surface, leaf, 40);
      expect(list.scrollTop).toBe(scrolled);
    },
  );

  it('scrolls only the nearest scrollable ancestor', () => {
    const leaf = document.createElement('span');
    const inner = box('auto', 400, 100, leaf);
    const outer = box('auto', 900, 100, inner);
    const surface = box('visible', 0, 0, outer);
    document.body.append(surface);
    wheel(surface, leaf, 30);
    expect([inner.scrollTop, outer.scrollTop]).toEqual([30, 0]);
  });

  it('walks past a non-scrollable element to its scrollable parent', () => {
    const leaf = document.createElement('span');
    const flat = box('hidden', 400, 100, leaf);
    const list = box('auto', 400, 100, flat);
    const surface = box('visible', 0, 0, list);
    document.body.append(surface);
    wheel(surface, leaf, 25);
    expect([flat.scrollTop, list.scrollTop]).toEqual([0, 25]);
  });

  it('stops at the surface and leaves the page behind it alone', () => {
    const leaf = document.createElement('span');
    const surface = box('visible', 0, 0, leaf);
    const page = box('auto', 2000, 100, surface);
    document.body.append(page);
    wheel(surface, leaf, 50);
    expect(page.scrollTop).toBe(0);
  });
});
