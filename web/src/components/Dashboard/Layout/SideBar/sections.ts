import type { IconComponent } from '../../../../prismel/components/Icons';
import {
  hvBiAskAiMono,
  hvBiChatMono,
  hvBiDocMono,
  hvBiFileMono,
  hvBiHomeMono,
  hvBiMeetMono,
  hvBiTaskMono,
} from '../../../../prismel/components/Icons';

export type SectionKey = 'overview' | 'tasks' | 'docs' | 'files' | 'meets' | 'askai' | 'chats';

export interface RailSection {
  key: SectionKey;
  labelKey: string;
  /** Shown when the translation is missing. */
  label: string;
  activeColor: 'green' | 'yellow' | 'blue' | 'red' | 'purple';
  accentFrom: string;
  accentTo: string;
  icon: IconComponent;
}

/** The rail's sections, top to bottom. */
export const RAIL_SECTIONS: readonly RailSection[] = [
  {
    key: 'overview',
    labelKey: 'sidebar.home',
    label: 'Home',
    activeColor: 'green',
    accentFrom: '#05D677',
    accentTo: '#04995f',
    icon: hvBiHomeMono,
  },
  {
    key: 'tasks',
    labelKey: 'sidebar.tasks',
    label: 'Tasks',
    activeColor: 'yellow',
    accentFrom: '#FFB400',
    accentTo: '#CC9100',
    icon: hvBiTaskMono,
  },
  {
    key: 'docs',
    labelKey: 'sidebar.docs',
    label: 'Docs',
    activeColor: 'blue',
    accentFrom: '#0fc8ef',
    accentTo: '#0894b0',
    icon: hvBiDocMono,
  },
  {
    key: 'files',
    labelKey: 'sidebar.files',
    label: 'Files',
    activeColor: 'red',
    accentFrom: '#ff4570',
    accentTo: '#cc1a45',
    icon: hvBiFileMono,
  },
  {
    key: 'meets',
    labelKey: 'sidebar.meets',
    label: 'Meets',
    activeColor: 'blue',
    accentFrom: '#0fc8ef',
    accentTo: '#0894b0',
    icon: hvBiMeetMono,
  },
  {
    key: 'askai',
    labelKey: 'sidebar.askai',
    label: 'Ask AI',
    activeColor: 'purple',
    accentFrom: '#b78cff',
    accentTo: '#7c5cdb',
    icon: hvBiAskAiMono,
  },
  {
    key: 'chats',
    labelKey: 'sidebar.chats',
    label: 'Chats',
    activeColor: 'green',
    accentFrom: '#05D677',
    accentTo: '#04995f',
    icon: hvBiChatMono,
  },
];

export function railSection(key: string): RailSection | undefined {
  return RAIL_SECTIONS.find((s) => s.key === key);
}

/** The rail icon lit for a route: Ask AI while selected, then any chat path, then the category. */
export function activeSection(path: string, category: string | undefined, askAi: boolean): string {
  if (askAi) return 'askai';
  if (path.includes('/chat')) return 'chats';
  return category || 'overview';
}

/** Where a space section's icon leads; the overview keeps an empty section after the slash. */
export function sectionPath(project: string | undefined, key: SectionKey): string {
  return `/${project || 'overview'}/${key === 'overview' ? '' : key}`;
}

export type PanelKind = 'spaces' | 'ai' | 'chats';

/**
 * What the panel shows: the previewed section, else the pending one, else the route's. Ask AI
 * and Chats show the chats panel; a chat route does too when nothing is previewed or pending.
 */
export function shownSection(
  preview: string | undefined,
  pending: string | undefined,
  path: string,
  routeSection: string,
): { section: string; panel: PanelKind } {
  const chosen = preview ?? pending;
  if (chosen === 'askai') return { section: 'askai', panel: 'ai' };
  if (chosen === 'chats') return { section: 'chats', panel: 'chats' };
  if (chosen) return { section: chosen, panel: 'spaces' };
  if (path.includes('/chat')) return { section: 'chats', panel: 'chats' };
  return { section: routeSection, panel: 'spaces' };
}
