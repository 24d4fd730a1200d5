// Turns the elements of items being deleted into sand, just before the deletion is sent.
import type { ID } from '../../js/types';
import { ITEM_ATTR, ITEM_VIEW_ATTR } from '../constants/item-attributes';
import { SAND, makeGrains, overlayBox, paintFrame, visibleBox } from './disintegrate-grains';
import type { Box, Grains } from './disintegrate-grains';
import { takePicture } from './disintegrate-picture';
import { crumble } from './sounds';

export function prefersReducedMotion(): boolean {
  return (
    typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-reduced-motion: reduce)').matches
  );
}

/**
 * The element of each item, its open full view before its row or card, in the order of
 * `ids`; ids without an element are skipped.
 */
export function findItemElements(ids: readonly ID[], root: ParentNode = document): HTMLElement[] {
  const found: HTMLElement[] = [];
  for (const id of ids) {
    if (!id) continue;
    // Inside a quoted attribute value only quotes and backslashes need escaping; some
    // environments (jsdom) have no `CSS.escape`.
    const value = id.replace(/["\\]/g, '\\$&');
    const element =
      root.querySelector<HTMLElement>(`[${ITEM_VIEW_ATTR}="${value}"]`) ??
      root.querySelector<HTMLElement>(`[${ITEM_ATTR}="${value}"]`);
    if (element && !found.includes(element)) found.push(element);
  }
  return found;
}

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function animate(
  element: HTMLElement,
  visible: Box,
  grains: Grains,
  onPainted: () => void,
): Promise<void> {
  const box = overlayBox(visible);
  const canvas = document.createElement('canvas');
  canvas.width = box.width;
  canvas.height = box.height;
  const context = canvas.getContext('2d');
  // Without a canvas there is no sand: the element stays as it is.
  if (!context) return Promise.resolve();
  canvas.setAttribute('aria-hidden', 'true');
  Object.assign(canvas.style, {
    position: 'fixed',
    left: `${box.left}px`,
    top: `${box.top}px`,
    width: `${box.width}px`,
    height: `${box.height}px`,
    pointerEvents: 'none',
    zIndex: String(SAND.layer),
  });
  document.body.append(canvas);
  // Hidden by visibility only: if the deletion fails, the list keeps the element and it shows again.
  const formerVisibility = element.style.visibility;
  element.style.visibility = 'hidden';
  const frame = context.createImageData(box.width, box.height);

  return new Promise((resolve) => {
    let start: number | null = null;
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      clearTimeout(watchdog);
      canvas.remove();
      element.style.visibility = formerVisibility;
      resolve();
    };
    // A page in the background gets no frames; the deletion must not wait for it to come back.
    const watchdog = setTimeout(finish, SAND.durationMs * 2);
    const tick = (now: number) => {
      if (done) return;
      start ??= now;
      const elapsed = now - start;
      if (elapsed >= SAND.durationMs) return finish();
      paintFrame(grains, elapsed / SAND.durationMs, frame.data, box.width);
      context.putImageData(frame, 0, 0);
      if (elapsed === 0) {
        onPainted();
        resolve();
      }
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

async function dissolve(element: HTMLElement, onPainted: () => void): Promise<void> {
  const visible = visibleBox(
    element.getBoundingClientRect(),
    window.innerWidth,
    window.innerHeight,
  );
  if (!visible) return;
  const taken = await takePicture(element, visible);
  if (!taken) return;
  const grains = makeGrains(taken.picture);
  // The confirmation dialog leaves first.
  await wait(SAND.revealDelayMs);
  await animate(element, visible, grains, onPainted);
}

/**
 * Dissolves the elements of these items (at most the first eight found) and resolves once
 * the sand of each has been painted, while it still falls, so that the caller can go on
 * to close its panel and send the deletion. With reduced motion it resolves at once.
 */
export async function disintegrateItems(ids: readonly ID[]): Promise<void> {
  if (prefersReducedMotion()) return;
  const elements = findItemElements(ids).slice(0, SAND.maxElements);
  let heard = false;
  const onPainted = () => {
    if (heard) return;
    heard = true;
    crumble();
  };
  await Promise.all(elements.map((element) => dissolve(element, onPainted).catch(() => undefined)));
}
