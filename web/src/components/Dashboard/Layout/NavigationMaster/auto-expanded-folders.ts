import type { FolderType } from '../../../../js/types';

type FolderRef = Pick<FolderType, 'id'> & { upfolder?: Partial<FolderType> | null };

/** How far up from the route's folder the tree opens by itself: the folder, parent, grandparent. */
const LEVELS = 3;

/**
 * The folders the route opens: the one in the route's `id` segment, its parent and its
 * grandparent, except those the user has collapsed by hand. A parent not in `folders` is
 * still found through the folder's own `upfolder` reference.
 */
export function autoExpandedFolders(
  routeId: string | undefined,
  folders: readonly FolderRef[],
  handCollapsed: ReadonlySet<string>,
): Set<string> {
  const open = new Set<string>();
  const byId = new Map(folders.map((folder) => [folder.id, folder]));
  let current: Partial<FolderRef> | null | undefined = routeId ? byId.get(routeId) : undefined;
  for (let level = 0; level < LEVELS && current?.id; level += 1) {
    if (!handCollapsed.has(current.id)) open.add(current.id);
    const parent: Partial<FolderRef> | null | undefined = current.upfolder;
    current = parent?.id ? (byId.get(parent.id) ?? parent) : undefined;
  }
  return open;
}
