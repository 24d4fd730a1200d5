import { useCallback, useMemo, useState } from 'react';
import type { FolderType } from '../../../../js/types';
import { autoExpandedFolders } from './auto-expanded-folders';

interface HandState {
  routeId: string | undefined;
  opened: ReadonlySet<string>;
  collapsed: ReadonlySet<string>;
}

export interface FolderExpansion {
  isOpen: (folderId: string) => boolean;
  /** A click on a folder's icon: closes an open folder by hand, or opens a closed one. */
  toggle: (folderId: string) => void;
}

const NONE: ReadonlySet<string> = new Set();

/**
 * Which folders of the tree are open: those the route opens, plus those opened by hand,
 * minus those collapsed by hand. The hand collapses are forgotten when the route's folder
 * changes, so moving to another folder opens its parents again.
 */
export function useFolderExpansion(
  routeId: string | undefined,
  folders: readonly Pick<FolderType, 'id' | 'upfolder'>[],
): FolderExpansion {
  const [hand, setHand] = useState<HandState>({ routeId, opened: NONE, collapsed: NONE });
  const moved = hand.routeId !== routeId;
  if (moved) setHand({ ...hand, routeId, collapsed: NONE });
  const collapsed = moved ? NONE : hand.collapsed;
  const { opened } = hand;
  const auto = useMemo(
    () => autoExpandedFolders(routeId, folders, collapsed),
    [routeId, folders, collapsed],
  );
  const isOpen = useCallback(
    (id: string) => !collapsed.has(id) && (auto.has(id) || opened.has(id)),
    [auto, collapsed, opened],
  );
  const toggle = useCallback(
    (id: string) =>
      setHand((state) => {
        const opened = new Set(state.opened);
        const collapsed = new Set(state.collapsed);
        if (isOpen(id)) {
          opened.delete(id);
          collapsed.add(id);
        } else {
          collapsed.delete(id);
          opened.add(id);
        }
        return { ...state, opened, collapsed };
      }),
    [isOpen],
  );
  return { isOpen, toggle };
}
