import type { Project } from '../../js/types';

const STEP = 100;

function positionOf(item: object, key: string): number | undefined {
  const value = (item as Record<string, unknown>)[key];
  return typeof value === 'number' && Number.isFinite(value) ? value : undefined;
}

/**
 * Orders items by a stored position, unpositioned ones after all positioned ones in the
 * order they came in. Lists show spaces and subtasks this way, so the drag indexes of a
 * list name the same items here as on screen.
 */
function inDisplayOrder<T extends object>(items: readonly T[], key: string): T[] {
  const placed = items.filter((item) => positionOf(item, key) !== undefined);
  const loose = items.filter((item) => positionOf(item, key) === undefined);
  placed.sort((a, b) => (positionOf(a, key) as number) - (positionOf(b, key) as number));
  return [...placed, ...loose];
}

/**
 * The position that puts the item at `sourceIndex` at `destinationIndex`, both counted in
 * the list as displayed (positioned items by position, then the unpositioned ones). One
 * number for the moved item: neighbours keep theirs. A drop among unpositioned items lands
 * after the last positioned one, the nearest place a single number can reach.
 */
export function calculateNewPosition<T extends object>(
  items: readonly T[],
  sourceIndex: number,
  destinationIndex: number,
  positionKey = 'position',
): number {
  const rest = inDisplayOrder(items, positionKey);
  rest.splice(sourceIndex, 1);
  const values = rest
    .map((item) => positionOf(item, positionKey))
    .filter((value): value is number => value !== undefined);
  if (values.length === 0) return STEP;
  if (destinationIndex <= 0) return values[0]! - STEP;
  if (destinationIndex >= values.length) return values[values.length - 1]! + STEP;
  return (values[destinationIndex - 1]! + values[destinationIndex]!) / 2;
}

/**
 * Comparator of spaces: by position, unpositioned spaces after positioned ones and the
 * personal space first of those. Zero is a position like any other: a space moved to the
 * top of 100, 200, 300 gets 0 and must stay at the top.
 */
export function sortProjects(
  a: Pick<Partial<Project>, 'position' | 'isPersonal'>,
  b: Pick<Partial<Project>, 'position' | 'isPersonal'>,
): number {
  const pa = positionOf(a, 'position');
  const pb = positionOf(b, 'position');
  if (pa !== undefined && pb !== undefined) return pa - pb;
  if (pa !== undefined) return -1;
  if (pb !== undefined) return 1;
  return Number(Boolean(b.isPersonal)) - Number(Boolean(a.isPersonal));
}
