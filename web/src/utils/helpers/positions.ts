import type { DateValue, ID, Project } from '../../js/types';

/*
 * One rule for every order kept by numbers (spaces, board cards, subtasks): a position is a
 * finite number other than 0. Zero, a missing value, null and not-a-number all mean
 * "unpositioned", and unpositioned items come after every positioned one. Records made
 * without a place carry 0 (a personal space, an optimistic answer), so 0 cannot be a place
 * in the order; the calculators therefore never hand back 0. Equal positions are broken by id, so that every client
 * shows the same order.
 */

/** The general step: spaces and subtasks. */
export const LIST_STEP = 100;
/** The board's step, and the position of the first card of an empty column. */
export const BOARD_STEP = 1;

/** The position fields of a board card, one per grouping. */
export type BoardPositionKey = 'positionSection' | 'positionDuedate' | 'positionAsignee';

/** The stored position of an item under `key`, or undefined when it has none. */
export function positionOf(item: object | null | undefined, key: string): number | undefined {
  if (!item) return undefined;
  const value = (item as Record<string, unknown>)[key];
  return typeof value === 'number' && Number.isFinite(value) && value !== 0 ? value : undefined;
}

function idOf(item: object): string {
  const id = (item as { id?: unknown }).id;
  return typeof id === 'string' || typeof id === 'number' ? String(id) : '';
}

function byId(a: object, b: object): number {
  const ia = idOf(a);
  const ib = idOf(b);
  return ia < ib ? -1 : ia > ib ? 1 : 0;
}

/**
 * Positioned items ascending, then the unpositioned ones; 0 for equal positions and for two
 * unpositioned items, so that callers choose their own tie-break.
 */
function comparePositions(a: object, b: object, key: string): number {
  const pa = positionOf(a, key);
  const pb = positionOf(b, key);
  if (pa !== undefined && pb !== undefined) return pa - pb;
  if (pa !== undefined) return -1;
  if (pb !== undefined) return 1;
  return 0;
}

/** The comparator of a list ordered by `key`: positioned ascending, then the rest, ties by id. */
export function byPosition(key: string): (a: object, b: object) => number {
  return (a, b) => comparePositions(a, b, key) || byId(a, b);
}

/**
 * Comparator of spaces: by position, unpositioned spaces after positioned ones, the personal
 * space first of those; ties by id.
 */
export function sortProjects(
  a: Pick<Partial<Project>, 'id' | 'position' | 'isPersonal'>,
  b: Pick<Partial<Project>, 'id' | 'position' | 'isPersonal'>,
): number {
  return (
    comparePositions(a, b, 'position') ||
    (positionOf(a, 'position') === undefined
      ? Number(Boolean(b.isPersonal)) - Number(Boolean(a.isPersonal))
      : 0) ||
    byId(a, b)
  );
}

function createdTime(value: DateValue | null | undefined): number {
  if (value == null || value === '') return Number.POSITIVE_INFINITY;
  const time = value instanceof Date ? value.getTime() : new Date(value).getTime();
  return Number.isNaN(time) ? Number.POSITIVE_INFINITY : time;
}

/**
 * Comparator of the subtasks of one parent: by `userPosition`, unpositioned ones after the
 * positioned; equal positions (unpositioned ones included) by creation time, then by id.
 */
export function sortSubtasks(
  a: { id?: ID; userPosition?: number | null; createdAt?: DateValue | null },
  b: { id?: ID; userPosition?: number | null; createdAt?: DateValue | null },
): number {
  const ta = createdTime(a.createdAt);
  const tb = createdTime(b.createdAt);
  return comparePositions(a, b, 'userPosition') || (ta === tb ? 0 : ta < tb ? -1 : 1) || byId(a, b);
}

/** The largest position of the list under `key`; 0 when no item has one. */
/**
 * A position that sorts right after `value` and before anything placed a real step later:
 * a fixed small nudge, grown with the value's size so that it still counts at `Date.now()`
 * scale, where a nudge of 0.00001 is lost. An unpositioned value stays unpositioned.
 */
export function positionJustAfter(value: number | null | undefined): number {
  if (typeof value !== 'number' || !Number.isFinite(value) || value === 0) return 0;
  const next = value + Math.max(0.00001, Math.abs(value) * Number.EPSILON * 4);
  // Just above zero from below would land on zero, which means unpositioned.
  return next === 0 ? value / 2 : next;
}

export function findHighestPosition(tasks: readonly object[], key: string): number {
  let highest: number | undefined;
  for (const task of tasks) {
    const value = positionOf(task, key);
    if (value !== undefined && (highest === undefined || value > highest)) highest = value;
  }
  return highest ?? 0;
}

/** The smallest position of the list under `key`; 0 when no item has one. */
export function findLowestPosition(tasks: readonly object[], key: string): number {
  let lowest: number | undefined;
  for (const task of tasks) {
    const value = positionOf(task, key);
    if (value !== undefined && (lowest === undefined || value < lowest)) lowest = value;
  }
  return lowest ?? 0;
}

/** A new position of another item, written only when the moved item's gap was used up. */
export interface Renumbered {
  id: ID;
  position: number;
}

/** Where a moved item goes: its own new position, and the neighbours rewritten with it. */
export interface PositionPlan {
  position: number;
  /**
   * Empty unless the gap at the drop was used up (a midpoint equal to a neighbour, or equal
   * neighbours): then the list is spaced evenly again and these are the other items whose
   * position changes.
   */
  renumbered: Renumbered[];
}

/**
 * Even spacing for `count` items in their order, ending at `top` so that items beyond a
 * loaded page (all at `top` or later) stay after them. Zero is skipped. Falls back to
 * step, 2 step, ... where `top` is too large for `step` to tell values apart.
 */
function evenlySpaced(count: number, top: number, step: number): number[] {
  const values: number[] = [];
  let next = top;
  while (values.length < count) {
    if (next !== 0) values.unshift(next);
    next -= step;
  }
  const strict = values.every((v, i) => Number.isFinite(v) && (i === 0 || v > values[i - 1]!));
  return strict ? values : values.map((_v, i) => (i + 1) * step);
}

/**
 * The position that shows an item at `index` of `reference` (the list as displayed, without
 * the moved item). The neighbours are the nearest positioned items before and at `index`;
 * a drop among unpositioned items lands after the last positioned one, the nearest place one
 * number can reach.
 */
function plan(
  reference: readonly object[],
  index: number,
  key: string,
  step: number,
  movedId: ID,
): PositionPlan {
  const at = Math.max(0, Math.min(index, reference.length));
  let lower: number | undefined;
  for (let i = at - 1; i >= 0 && lower === undefined; i -= 1) lower = positionOf(reference[i], key);
  let upper: number | undefined;
  for (let i = at; i < reference.length && upper === undefined; i += 1)
    upper = positionOf(reference[i], key);

  let position: number;
  if (lower === undefined && upper === undefined) position = step;
  else if (lower === undefined) position = upper! - step;
  else if (upper === undefined) position = lower + step;
  else position = (lower + upper) / 2;
  if (position === 0) {
    // Zero would read as unpositioned: step once more at an end, halve towards the upper
    // neighbour in between.
    if (lower === undefined) position = -step;
    else if (upper === undefined) position = step;
    else position = upper / 2;
  }
  const fits =
    Number.isFinite(position) &&
    (lower === undefined || position > lower) &&
    (upper === undefined || position < upper);
  if (fits) return { position, renumbered: [] };

  const marker = { id: movedId };
  const order = [...reference.slice(0, at), marker, ...reference.slice(at)].filter(
    (item) => item === marker || positionOf(item, key) !== undefined,
  );
  const top = findHighestPosition(reference, key) || step * order.length;
  const values = evenlySpaced(order.length, top, step);
  let moved = step;
  const renumbered: Renumbered[] = [];
  order.forEach((item, i) => {
    if (item === marker) moved = values[i]!;
    else if (positionOf(item, key) !== values[i]) {
      renumbered.push({ id: idOf(item), position: values[i]! });
    }
  });
  return { position: moved, renumbered };
}

/**
 * The board's calculator: the position in field `key` that shows a card at `index` of the
 * column's reference list (the column as displayed, without the dragged card). Step 1; an
 * empty column gives 1.
 */
export function planBoardPosition(
  reference: readonly object[],
  index: number,
  key: BoardPositionKey,
  movedId: ID,
): PositionPlan {
  return plan(reference, index, key, BOARD_STEP, movedId);
}

/**
 * The board calculator's position alone. Where the gap is used up this is the card's place
 * in a renumbered column, right only together with `planBoardPosition`'s neighbours.
 */
export function calculateBoardPosition(
  reference: readonly object[],
  index: number,
  key: BoardPositionKey,
): number {
  return plan(reference, index, key, BOARD_STEP, '').position;
}

/**
 * Orders items as lists show them: positioned by position (ties by id), then the
 * unpositioned ones in the order they came in.
 */
function inDisplayOrder<T extends object>(items: readonly T[], key: string): T[] {
  return items
    .map((item, i) => ({ item, i }))
    .sort(
      (a, b) =>
        comparePositions(a.item, b.item, key) ||
        (positionOf(a.item, key) === undefined ? a.i - b.i : byId(a.item, b.item)),
    )
    .map(({ item }) => item);
}

/**
 * The general calculator (spaces, subtasks): moves the item at `sourceIndex` to
 * `destinationIndex`, both counted in the list as displayed (positioned items by position,
 * then the unpositioned ones). Step 100; a list of one gives 100.
 */
export function planNewPosition<T extends object>(
  items: readonly T[],
  sourceIndex: number,
  destinationIndex: number,
  positionKey = 'position',
): PositionPlan {
  const rest = inDisplayOrder(items, positionKey);
  const [moved] = rest.splice(sourceIndex, 1);
  return plan(rest, destinationIndex, positionKey, LIST_STEP, moved ? idOf(moved) : '');
}

/**
 * The general calculator's position alone. Where the gap is used up this is the item's place
 * in a renumbered list, right only together with `planNewPosition`'s neighbours.
 */
export function calculateNewPosition<T extends object>(
  items: readonly T[],
  sourceIndex: number,
  destinationIndex: number,
  positionKey = 'position',
): number {
  return planNewPosition(items, sourceIndex, destinationIndex, positionKey).position;
}
