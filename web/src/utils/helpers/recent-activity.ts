import type { File as FileType, ID, WallType } from '../../js/types';
import { toTime } from './date-helpers';
import { docPath as documentPath } from './search-hit';

export type RecentItem =
  | { kind: 'doc'; id: ID; at: number; doc: WallType }
  | { kind: 'file'; id: ID; at: number; file: FileType };

/**
 * Documents (by their last edit, else their creation) and files (by their upload) in one
 * list, newest first, the first `limit`; undated items last.
 */
export function recentItems(
  docs: readonly WallType[],
  files: readonly FileType[],
  limit = 6,
): RecentItem[] {
  const items: RecentItem[] = [
    ...docs.map((doc) => {
      const edited = toTime(doc.updatedAt);
      return {
        kind: 'doc' as const,
        id: doc.id,
        at: Number.isNaN(edited) ? toTime(doc.createdAt) : edited,
        doc,
      };
    }),
    ...files.map((file) => ({
      kind: 'file' as const,
      id: file.id,
      at: toTime(file.createdAt),
      file,
    })),
  ];
  const rank = (item: RecentItem) => (Number.isNaN(item.at) ? Number.NEGATIVE_INFINITY : item.at);
  return items.sort((a, b) => rank(b) - rank(a)).slice(0, limit);
}

/**
 * Where a document opens: under its own space, else the route's, else all spaces, inside its
 * folder when it has one.
 */
export function docPath(doc: WallType, routeSpaceId?: ID): string {
  return documentPath(doc.project?.id ?? routeSpaceId ?? 'overview', doc.id, doc.folder?.id);
}
