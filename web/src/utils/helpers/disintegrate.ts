import type { ID } from '../../js/types';

/**
 * Plays the disintegration of the elements that show these items (`data-item-id`) and
 * resolves when it has finished. Resolves at once until the effect is drawn.
 */
export function disintegrateItems(ids: readonly ID[]): Promise<void> {
  void ids;
  return Promise.resolve();
}
