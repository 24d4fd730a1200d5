/** Page size of the paged lists: documents, files, folders, messages, events. */
export const ITEMS_PER_PAGE = 20;
