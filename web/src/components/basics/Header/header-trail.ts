export interface TrailFolder {
  id: string;
  name?: string | null;
  upfolder?: { id?: string | null } | null;
}

export interface TrailList {
  id: string;
  name?: string | null;
}

export interface TrailRoute {
  /** The current space, absent in the all-spaces view. */
  project?: string;
  category?: string;
  id?: string;
  id2?: string;
}

export type TrailStep =
  | { kind: 'parent'; to: string }
  | { kind: 'folder'; name: string; to: string }
  | { kind: 'list'; name: string };

export interface HeaderTrail {
  /** Where the title leads: the category's root in the current space or the overview. */
  titleTo: string;
  /** At the category's root the title does nothing. */
  titleInert: boolean;
  steps: TrailStep[];
  history: boolean;
  search: boolean;
}

const FOLDER_SCREENS = new Set(['files', 'docs']);
const HISTORY_SCREENS = new Set(['files', 'docs', 'tasks']);

/** What the section header shows for a route, its open folder and the space's lists. */
export function headerTrail(
  route: TrailRoute,
  {
    folder,
    lists = [],
    basic = false,
  }: { folder?: TrailFolder; lists?: TrailList[]; basic?: boolean },
): HeaderTrail {
  const { project, category, id, id2 } = route;
  const root = `/${project ?? 'overview'}${category ? `/${category}` : ''}`;
  const steps: TrailStep[] = [];
  if (!basic && category && FOLDER_SCREENS.has(category) && id && folder?.id === id) {
    const parent = folder.upfolder?.id;
    if (parent) steps.push({ kind: 'parent', to: `${root}/${parent}` });
    steps.push({ kind: 'folder', name: folder.name ?? '', to: `${root}/${folder.id}` });
  }
  if (!basic && category === 'tasks' && id) {
    if (id === 'unassigned') steps.push({ kind: 'list', name: 'Unassigned' });
    else {
      const list = lists.find((entry) => entry.id === id);
      if (list) steps.push({ kind: 'list', name: list.name ?? '' });
    }
  }
  const onScreen = (names: Set<string>) => !basic && !!category && names.has(category);
  return {
    titleTo: root,
    titleInert: !id,
    steps,
    history: onScreen(HISTORY_SCREENS),
    search:
      !basic && (category === 'files' || category === 'tasks' || (category === 'docs' && !id2)),
  };
}
