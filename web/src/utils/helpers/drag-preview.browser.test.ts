import { afterEach, describe, expect, it, vi } from 'vitest';
import { DRAG_PREVIEW, setDragPreview } from './drag-preview';

// The theme's variables that the ghost is drawn with.
document.documentElement.style.cssText =
  '--border-default: rgb(200, 200, 200); --bg-1: white; --bg-2: #eee; --text-1: black; --text-3: gray';

afterEach(() => document.body.replaceChildren());

/** A row of the given size holding a name with an id and the given live preview. */
function row(width: number, height: number, preview: string) {
  const element = document.createElement('div');
  element.id = 'row-1';
  element.style.cssText = `display: flex; width: ${width}px; height: ${height}px; margin: 12px`;
  element.innerHTML = `<span id="name-1">Quarterly report.pdf</span>${preview}`;
  document.body.append(element);
  return element;
}

/** Starts a drag on `source` and returns the ghost as the drag took it. */
function drag(source: HTMLElement, label: string, count?: number) {
  const setDragImage = vi.fn<(image: Element, x: number, y: number) => void>();
  setDragPreview(
    { currentTarget: source, dataTransfer: { setDragImage } as unknown as DataTransfer },
    label,
    count,
  );
  expect(setDragImage).toHaveBeenCalledTimes(1);
  const [ghost, x, y] = setDragImage.mock.calls[0]!;
  expect([x, y]).toEqual([-DRAG_PREVIEW.offset, -DRAG_PREVIEW.offset]);
  expect(ghost.isConnected).toBe(true);
  return ghost as HTMLElement;
}

const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('setDragPreview', () => {
  it('drags a clipped translucent copy with a count badge, and removes it after the task', async () => {
    const source = row(
      600,
      300,
      '<iframe src="about:blank" style="width: 200px; height: 100px"></iframe>',
    );
    const ghost = drag(source, 'Quarterly report.pdf', 3);
    const copy = ghost.firstElementChild!.firstElementChild as HTMLElement;
    expect(ghost.querySelectorAll('[id], iframe')).toHaveLength(0);
    expect(copy.textContent).toBe('Quarterly report.pdfPDF');
    expect([copy.style.width, copy.style.height, copy.style.margin]).toEqual([
      '600px',
      '168px',
      '0px',
    ]);
    const box = ghost.getBoundingClientRect();
    // The frame clips to 280 × 168; the ghost adds its 1 px border.
    expect([box.width, box.height]).toEqual([282, 170]);
    expect(box.right).toBeLessThan(0);
    expect(getComputedStyle(ghost).opacity).toBe('0.8');
    const badge = ghost.lastElementChild as HTMLElement;
    expect(badge.textContent).toBe('3');
    expect(badge.getBoundingClientRect().top - box.top).toBe(6 + 1);
    await nextTask();
    expect(ghost.isConnected).toBe(false);
    expect(source.id).toBe('row-1');
  });

  it.each([
    [
      'a video with a poster by the poster',
      '<video poster="data:image/gif;base64,R0lGODlhAQABAAAAACw=" style="width: 80px; height: 40px"></video>',
      'img',
    ],
    [
      'an embedded object by the format tile',
      '<object style="width: 80px; height: 40px"></object>',
      'div',
    ],
  ])('replaces %s', (_, preview, tag) => {
    const ghost = drag(row(400, 50, preview), 'Clip.webm');
    const stand = ghost.querySelector('span + *') as HTMLElement;
    expect(stand.tagName.toLowerCase()).toBe(tag);
    expect([stand.style.width, stand.style.height]).toEqual(['80px', '40px']);
    if (tag === 'div') expect(stand.textContent).toBe('WEBM');
    expect(ghost.querySelectorAll('video, object')).toHaveLength(0);
    expect(ghost.childElementCount).toBe(1);
  });

  it('drags the label alone when the source has no size', () => {
    const source = row(0, 0, '');
    source.style.display = 'none';
    const ghost = drag(source, 'Quarterly report.pdf');
    expect(ghost.textContent).toBe('Quarterly report.pdf');
    expect(ghost.querySelector('span')).toBeNull();
  });

  it('does nothing without a drag transfer', () => {
    setDragPreview({ currentTarget: row(100, 20, ''), dataTransfer: null }, 'x');
    expect(document.body.childElementCount).toBe(1);
  });
});
