import { ApolloClient } from '@apollo/client';
import { cleanup, waitFor } from '@testing-library/react';
import { page, userEvent } from 'vitest/browser';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import '../../../../../index.css';
import { renderWithProviders } from '../../../../../test/render';
import { type Script, scriptedLink } from '../../../../../test/scripted-link';
import { createCache } from '../../../../../utils/startup/api/cache';
import '../../../../../utils/startup/i18n';
import { useCollapsedColumnsStore } from '../../../../stores/use-collapsed-columns-store';
import Tasks from '..';

document.documentElement.dataset.theme = 'light';

const state = (id: string, value: string, position: number) => ({
  __typename: 'StateProject',
  id,
  value,
  position,
  icon: 1,
});
const STATES = [state('s1', 'To do', 1), state('s2', 'Doing', 2)];

/** `count` tasks of one state, `<prefix>0`, `<prefix>1`, …, positioned 1, 2, … */
function rows(prefix: string, count: number, stateId: string) {
  return Array.from({ length: count }, (_, i) => ({
    __typename: 'Task',
    id: `${prefix}${i}`,
    name: `task ${prefix}${i}`,
    stateProject: STATES.find((s) => s.id === stateId),
    project: { __typename: 'Project', id: 'p1' },
    positionSection: i + 1,
  }));
}

function mount(
  tasksOf: Script['GetTasksNew'],
  { grid = true, width = 1400, height = 800, path = '/p1/tasks' } = {},
) {
  localStorage.setItem(
    'filters_p1_tasks',
    JSON.stringify({ grid, group: 'section', filter: 'all' }),
  );
  const scripted = scriptedLink({
    GetStatesProject: ({ project }) => (project === 'p1' ? STATES : []),
    GetTasksNew: tasksOf,
    EdiTask: ({ id }) => ({ __typename: 'Task', id }),
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  renderWithProviders(
    <div data-testid="frame" style={{ width, height, display: 'flex', flexDirection: 'column' }}>
      <Tasks />
    </div>,
    { client, path, routes: ['/:project/:category?/:id?'] },
  );
  return scripted.sent;
}

const column = (id: string) =>
  document.querySelector<HTMLElement>(`[data-testid="board-column"][data-column-id="${id}"]`)!;
/** The ids of the cards or rows mounted in a column, in the order they are drawn. */
const mounted = (id: string) =>
  Array.from(column(id).querySelectorAll<HTMLElement>('[data-item-id]'))
    .sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)
    .map((card) => card.dataset.itemId);
const scrollAreaOf = (id: string) =>
  column(id).querySelector<HTMLElement>('[data-testid="column-tasks"]')!.parentElement!;
/** The element the drag library picks a card up by: the card's sortable wrapper. */
const handleOf = (taskId: string) =>
  document.querySelector<HTMLElement>(`[data-item-id="${taskId}"]`)!.parentElement!;
const frames = (n = 3) =>
  new Promise<void>((resolve) => {
    const step = (left: number) =>
      left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1));
    step(n);
  });
/** Waits until a column has read every loaded row: its first paint draws only the head. */
const counted = (id: string, count: number) =>
  waitFor(() =>
    expect(column(id).querySelector('[data-testid="state-count"]')!.textContent).toBe(
      String(count),
    ),
  );
const edits = (sent: ReturnType<typeof mount>) =>
  sent.filter((s) => s.operation === 'EdiTask').map((s) => s.variables);

beforeAll(async () => {
  await page.viewport(1500, 900);
});
beforeEach(() => {
  localStorage.clear();
  useCollapsedColumnsStore.setState({ collapsedByProject: {} });
});
afterEach(cleanup);

const LONG = ({ stateProject, skip }: Record<string, unknown>) => {
  if (skip !== 0) return [];
  return stateProject === 's1' ? rows('t', 1000, 's1') : rows('d', 3, 's2');
};

describe('a board column of 1,000 tasks', () => {
  it('mounts only the cards in and near view, and later ones once scrolled to', async () => {
    mount(LONG);
    await waitFor(() => expect(mounted('s1')[0]).toBe('t0'));
    await frames();
    const first = mounted('s1');
    expect(first.length).toBeGreaterThan(3);
    expect(first.length).toBeLessThan(30);
    // In order from the top, with no gap.
    expect(first).toEqual(first.map((_, i) => `t${i}`));

    const area = scrollAreaOf('s1');
    await counted('s1', 1000);
    // The scroll area is as tall as all the cards together.
    expect(area.scrollHeight).toBeGreaterThan(1000 * 80);
    area.scrollTop = area.scrollHeight;
    await waitFor(() => expect(mounted('s1')).toContain('t999'));
    const last = mounted('s1');
    expect(last).not.toContain('t0');
    expect(last.length).toBeLessThan(30);
    expect(last.at(-1)).toBe('t999');
    // The other column is short and has all of its cards.
    expect(mounted('s2')).toEqual(['d0', 'd1', 'd2']);
    // A column this long keeps its header whole, like a short one.
    const headerHeight = (id: string) =>
      column(id).querySelector('[data-testid="state-header"]')!.getBoundingClientRect().height;
    expect(headerHeight('s1')).toBe(headerHeight('s2'));
  });

  it.each([true, false])(
    'draws every card or row in view from its first paint on (board %s)',
    async (grid) => {
      // A board column scrolls by itself; the list's sections scroll together in the board.
      const inView = () => {
        const view = (
          grid ? scrollAreaOf('s1') : document.querySelector('[data-testid="board"]')!
        ).getBoundingClientRect();
        return Array.from(column('s1').querySelectorAll<HTMLElement>('[data-item-id]'))
          .filter((card) => card.getBoundingClientRect().top < view.bottom)
          .map((card) => card.dataset.itemId);
      };
      // Taken as the first card is committed, before that frame is painted: a fast machine
      // may read the whole list before a polling wait would look.
      const firstDrawn = new Promise<{ count: string | null; cards: (string | undefined)[] }>(
        (resolve) => {
          const observer = new MutationObserver(() => {
            const s1 = document.querySelector('[data-testid="board-column"][data-column-id="s1"]');
            if (!s1?.querySelector('[data-item-id="t0"]')) return;
            observer.disconnect();
            const count = s1.querySelector('[data-testid="state-count"]')!.textContent;
            resolve({ count, cards: inView() });
          });
          observer.observe(document.body, { childList: true, subtree: true });
        },
      );
      mount(LONG, { grid });
      const first = await firstDrawn;
      // Still the head only: the count waits for the whole list.
      expect(first.count).toBe('');
      expect(first.cards.length).toBeGreaterThan(3);
      await counted('s1', 1000);
      expect(inView()).toEqual(first.cards);
    },
  );

  it('keeps the dragged card mounted when its column is scrolled far away from it', async () => {
    const sent = mount(LONG);
    await waitFor(() => expect(mounted('s1')[0]).toBe('t0'));
    await counted('s1', 1000);
    handleOf('t0').focus();
    await userEvent.keyboard(' ');
    await waitFor(() => expect(handleOf('t0').getAttribute('aria-pressed')).toBe('true'));

    const area = scrollAreaOf('s1');
    area.scrollTop = area.scrollHeight / 2;
    await waitFor(() => expect(mounted('s1')).toContain('t500'));
    await frames();
    const during = mounted('s1');
    expect(during).toContain('t0');
    // Only the dragged card is kept beside the window.
    expect(during).not.toContain('t1');

    await userEvent.keyboard('{Escape}');
    await waitFor(() => expect(mounted('s1')).not.toContain('t0'));
    expect(edits(sent)).toEqual([]);
  });

  it('drops a card moved one place down in the middle of the column between its new neighbours', async () => {
    const sent = mount(LONG);
    await waitFor(() => expect(mounted('s1')[0]).toBe('t0'));
    await counted('s1', 1000);
    const area = scrollAreaOf('s1');
    area.scrollTop = area.scrollHeight / 2;
    await waitFor(() => expect(mounted('s1')).toContain('t500'));
    await frames();
    // The first card wholly in view.
    const top = area.getBoundingClientRect().top;
    const picked = mounted('s1').find((id) => {
      const rect = document.querySelector(`[data-item-id="${id}"]`)!.getBoundingClientRect();
      return rect.top >= top;
    })!;
    const k = Number(picked.slice(1));
    expect(k).toBeGreaterThan(400);

    handleOf(picked).focus();
    await userEvent.keyboard(' ');
    await userEvent.keyboard('{ArrowDown}');
    await frames();
    await userEvent.keyboard(' ');
    // Below its old neighbour t(k+1) (position k+2) and above t(k+2) (position k+3).
    await waitFor(() => expect(edits(sent)).toHaveLength(1));
    expect(edits(sent)[0]).toMatchObject({
      id: picked,
      positionSection: k + 2.5,
      stateProject: 's1',
    });
  });
});

describe('a card dragged by the pointer out of the middle of a long column', () => {
  const centre = (element: Element) => {
    const rect = element.getBoundingClientRect();
    return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
  };
  const pointer = (type: string, target: EventTarget, { x, y }: { x: number; y: number }) =>
    target.dispatchEvent(
      new PointerEvent(type, {
        bubbles: true,
        cancelable: true,
        isPrimary: true,
        pointerId: 1,
        pointerType: 'mouse',
        button: 0,
        buttons: type === 'pointerup' ? 0 : 1,
        clientX: x,
        clientY: y,
      }),
    );

  it('lands in the other column where it is let go', async () => {
    const sent = mount(LONG);
    await waitFor(() => expect(mounted('s1')[0]).toBe('t0'));
    await counted('s1', 1000);
    const area = scrollAreaOf('s1');
    area.scrollTop = area.scrollHeight / 2;
    await waitFor(() => expect(mounted('s1')).toContain('t500'));
    await frames();
    const picked = handleOf('t500');
    const from = centre(picked);
    // Over the upper half of the second card of the other column.
    const target = document.querySelector('[data-item-id="d1"]')!.getBoundingClientRect();
    const to = { x: target.left + target.width / 2, y: target.top + target.height / 4 };

    pointer('pointerdown', picked, from);
    for (let step = 1; step <= 8; step += 1) {
      const at = {
        x: from.x + ((to.x - from.x) * step) / 8,
        y: from.y + ((to.y - from.y) * step) / 8,
      };
      pointer('pointermove', document, at);
      await frames(1);
    }
    await frames();
    // Lifted, the card is still in its column, and a copy follows the pointer.
    expect(mounted('s1')).toContain('t500');
    expect(document.querySelectorAll('[data-item-id="t500"]')).toHaveLength(2);
    // A mouse's press is no long touch: the screen's create menu stays shut.
    expect(document.querySelector('[role="menu"]')).toBeNull();
    // The column under the card is marked (the last one, the finishing column, in green), the
    // one it left is not.
    expect(column('s2').className).toContain('ring-green-500');
    expect(column('s1').className).not.toMatch(/bg-hover|ring-green-500/);
    pointer('pointerup', document, to);
    // Drawn in its new place by the drop itself, between d0 and d1, before anything is sent.
    expect(edits(sent)).toHaveLength(0);
    const shown = [...column('s2').querySelectorAll('[data-item-id]')].map((card) =>
      card.getAttribute('data-item-id'),
    );
    expect(shown.slice(0, 3)).toEqual(['d0', 't500', 'd1']);
    expect(mounted('s1')).not.toContain('t500');
    // Shown there at once, not hidden while a lifted copy flies to it; the copy is gone by the
    // next frame.
    const dropped = column('s2').querySelector<HTMLElement>('[data-item-id="t500"]')!;
    expect(getComputedStyle(dropped.parentElement!).opacity).toBe('1');
    await frames(2);
    expect(document.querySelectorAll('[data-item-id="t500"]')).toHaveLength(1);

    await waitFor(() => expect(edits(sent)).toHaveLength(1));
    expect(column('s2').className).not.toContain('ring-green-500');
    // Between d0 (position 1) and d1 (position 2).
    expect(edits(sent)[0]).toMatchObject({ id: 't500', positionSection: 1.5, stateProject: 's2' });
  });
});

describe('a card of the board', () => {
  it('opens its menu on the first right click, where it was made', async () => {
    mount(LONG);
    await waitFor(() => expect(mounted('s2')).toEqual(['d0', 'd1', 'd2']));
    const card = () => document.querySelector<HTMLElement>('[data-item-id="d1"]')!;
    const box = card().getBoundingClientRect();
    await userEvent.click(card(), { button: 'right', position: { x: 40, y: 20 } });
    const menu = await waitFor(() => document.querySelector<HTMLElement>('[role="menu"]')!);
    expect(menu.textContent).toContain('Rename');
    const at = menu.getBoundingClientRect();
    // Beside the pointer (the menu keeps a few pixels from it), not at the card's corner.
    expect(Math.abs(at.left - (box.left + 40))).toBeLessThan(12);
    expect(Math.abs(at.top - (box.top + 20))).toBeLessThan(12);
    await userEvent.keyboard('{Escape}');
    await waitFor(() => expect(document.querySelector('[role="menu"]')).toBeNull());
    expect(card().parentElement!.dataset.index).toBe('1');
  });
});

describe('the list of two sections of 1,000 tasks each', () => {
  const TWO_LONG = ({ stateProject, skip }: Record<string, unknown>) =>
    skip !== 0 ? [] : rows(stateProject === 's1' ? 't' : 'd', 1000, String(stateProject));
  /** The row drawn at the middle of the list's visible part (or just below, past a gap). */
  const rowAtMiddle = () => {
    const board = document.querySelector<HTMLElement>('[data-testid="board"]')!;
    const rect = board.getBoundingClientRect();
    for (const below of [0, 10, 20]) {
      const hit = document.elementFromPoint(rect.left + 200, rect.top + rect.height / 2 + below);
      const row = hit?.closest<HTMLElement>('[data-item-id]');
      if (row) return row.dataset;
    }
    return undefined;
  };

  it('mounts a window of rows of the section in view as the whole list scrolls', async () => {
    mount(TWO_LONG, { grid: false });
    await waitFor(() => expect(mounted('s1')[0]).toBe('t0'));
    await counted('s1', 1000);
    await counted('s2', 1000);
    await frames();
    expect(mounted('s1').length).toBeLessThan(50);
    expect(rowAtMiddle()?.itemId).toMatch(/^t\d+$/);

    // Into the middle of the second section, far below the first one's 1,000 rows.
    const board = document.querySelector<HTMLElement>('[data-testid="board"]')!;
    const second = column('s2');
    const start =
      second.getBoundingClientRect().top - board.getBoundingClientRect().top + board.scrollTop;
    board.scrollTop = start + 500 * 42;
    await waitFor(() => expect(rowAtMiddle()?.columnId).toBe('s2'));
    const middle = Number(rowAtMiddle()!.itemId!.slice(1));
    expect(middle).toBeGreaterThan(400);
    expect(middle).toBeLessThan(600);
    expect(mounted('s1')).toEqual([]);
    expect(mounted('s2').length).toBeLessThan(50);
  });
});

describe('the captions over a list section', () => {
  // The board's and the section's paddings between the screen's edge and a row.
  const PADDING = 36;
  const DUE_TODAY = ({ duedate, stateProject, skip }: Record<string, unknown>) => {
    if (skip !== 0) return [];
    if (stateProject === 's1') return rows('t', 1, 's1');
    if (duedate !== 'today') return [];
    return [{ ...rows('t', 1, 's1')[0], deadline: new Date().toISOString() }];
  };
  const captionsOf = (columnId: string) =>
    column(columnId).querySelector<HTMLElement>('[data-testid="column-captions"]')!;
  const texts = (captions: HTMLElement) =>
    Array.from(captions.children)
      .map((child) => child.textContent)
      .filter(Boolean);
  async function atRowWidth(rowWidth: number, columnId: string) {
    const frame = document.querySelector<HTMLElement>('[data-testid="frame"]')!;
    frame.style.width = `${rowWidth + PADDING}px`;
    await waitFor(() => expect(captionsOf(columnId).getBoundingClientRect().width).toBe(rowWidth));
    await frames();
  }

  it.each<[number, string[]]>([
    [340, []],
    [350, ['Space']],
    [449, ['Space']],
    [450, ['Space', 'Assignees']],
    [500, ['Space', 'Assignees', 'Priority']],
    [599, ['Space', 'Assignees', 'Priority']],
    [600, ['Space', 'Assignees', 'Priority', 'Due date']],
  ])('in all spaces, a row %i px wide has the captions %j', async (rowWidth, expected) => {
    mount(DUE_TODAY, { grid: false, path: '/overview/tasks' });
    await waitFor(() => expect(mounted('1')).toEqual(['t0']));
    await atRowWidth(rowWidth, '1');
    await waitFor(() => expect(texts(captionsOf('1'))).toEqual(expected));
  });

  it('in a space has no space caption, and each caption stands over its field of the rows', async () => {
    mount(DUE_TODAY, { grid: false });
    await waitFor(() => expect(mounted('s1')).toEqual(['t0']));
    await atRowWidth(700, 's1');
    const captions = captionsOf('s1');
    await waitFor(() => expect(texts(captions)).toEqual(['Assignees', 'Priority', 'Due date']));
    const row = column('s1').querySelector<HTMLElement>('[data-item-id="t0"]')!;
    // The fields and the complete control's place end a row; the captions end the same way.
    const edges = (element: HTMLElement) =>
      Array.from(element.children)
        .slice(-4)
        .map((child) => {
          const { left, right } = child.getBoundingClientRect();
          return [Math.round(left), Math.round(right)];
        });
    expect(edges(captions)).toEqual(edges(row));
  });

  it('is not drawn on the board, nor for a closed section', async () => {
    mount(DUE_TODAY, { grid: false });
    await waitFor(() => expect(mounted('s1')).toEqual(['t0']));
    expect(captionsOf('s2')).not.toBeNull();
    await userEvent.click(column('s2').querySelector<HTMLElement>('[aria-label="Close section"]')!);
    await waitFor(() => expect(captionsOf('s2')).toBeNull());
    expect(captionsOf('s1')).not.toBeNull();
    cleanup();
    mount(DUE_TODAY, { grid: true });
    await waitFor(() => expect(mounted('s1')).toEqual(['t0']));
    expect(document.querySelector('[data-testid="column-captions"]')).toBeNull();
  });
});
