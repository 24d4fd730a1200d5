import './item-styles.css';

/** A grid card; `group` lets its tile and cover react to the card's hover. */
export const GRID_CARD_CLASSES =
  'group flex flex-col overflow-hidden rounded-lg border border-primaryBorder bg-primary cursor-pointer transition-[border-color,box-shadow] duration-150 hover:border-borderStrong hover:shadow-secondary';

/** Set on the row, card or task whose menu is open. */
export const ITEM_MENU_ACTIVE_CLASS = 'item-menu-active';

/** The dragged item stays in place, faded. */
export const DRAG_SOURCE_CLASSES = 'opacity-40 transition-opacity duration-150';

/** A cover grows a little while its card is hovered. */
export const TILE_HOVER_CLASSES =
  'transition-transform duration-300 ease-out group-hover:scale-[1.02] motion-reduce:transition-none motion-reduce:group-hover:scale-100';

/**
 * A row's action buttons: hidden until the row is hovered or they take keyboard focus, and
 * kept while their own menu is open.
 */
export function actionRevealClasses(isActive: boolean): string {
  return isActive
    ? 'opacity-100'
    : 'opacity-0 transition-opacity group-hover:opacity-100 focus-visible:opacity-100 focus-within:opacity-100';
}

export interface DropTargetAttributes {
  'data-drop-target': 'true';
  'data-drop-active'?: 'true';
}

/** Marks a drop target; the page's drag state decides how targets look. */
export function dropTargetProps(isOver: boolean): DropTargetAttributes {
  return isOver
    ? { 'data-drop-target': 'true', 'data-drop-active': 'true' }
    : { 'data-drop-target': 'true' };
}
