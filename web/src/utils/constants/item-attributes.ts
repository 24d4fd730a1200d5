/** On every list row or card of an item, valued with the item's id. */
export const ITEM_ATTR = 'data-item-id';

/** On the open full view of an item (task dialog, open document, photo preview), valued with its id. */
export const ITEM_VIEW_ATTR = 'data-item-view';
