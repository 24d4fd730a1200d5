import type { ID, SearchType } from '../../js/types';
import { classifyLink, type LinkContext } from './internal-link';

/** The kind filters of the search, in order: label key and the value the service reads. */
export const SEARCH_FILTERS = [
  { value: 'All', label: 'search.filter-all' },
  { value: 'Task', label: 'categories.tasks' },
  { value: 'Docs', label: 'categories.docs' },
  { value: 'File', label: 'categories.files' },
  { value: 'Messages', label: 'general.message' },
] as const;

export type SearchFilter = (typeof SEARCH_FILTERS)[number]['value'];

/** What a click on a hit does. */
export type HitAction =
  | { kind: 'chat'; to: string }
  | { kind: 'doc'; docId: ID; project: ID | null }
  | { kind: 'task'; id: ID }
  | { kind: 'file'; id: ID }
  /** An address inside the application. */
  | { kind: 'navigate'; to: string }
  /** An http(s) address elsewhere, for a new tab or the default browser. */
  | { kind: 'external'; url: string }
  | { kind: 'none' };

/**
 * Where a hit leads. A hit's `link` is service data: it is followed only when it is a page
 * of the application or an http(s) address, never a script or any other scheme.
 */
export function searchHitAction(hit: SearchType, context: LinkContext): HitAction {
  switch (hit.type) {
    case 'Message':
    case 'Users':
      return hit.messageId
        ? { kind: 'chat', to: `/chats/${encodeURIComponent(hit.messageId)}` }
        : { kind: 'none' };
    case 'Workspace':
      return { kind: 'doc', docId: hit.id, project: hit.project ?? null };
    case 'Task':
      return { kind: 'task', id: hit.id };
    case 'File':
      return { kind: 'file', id: hit.id };
    default: {
      const target = classifyLink(hit.link, context);
      if (target.kind === 'internal') return { kind: 'navigate', to: target.to };
      if (target.kind === 'external') return { kind: 'external', url: target.url };
      return { kind: 'none' };
    }
  }
}

/** A document's page: in its folder when it has one. */
export function docPath(project: ID | null, docId: ID, folderId?: ID | null): string {
  const id = encodeURIComponent(docId);
  const base = `/${encodeURIComponent(project ?? '')}/docs`;
  return folderId ? `${base}/${encodeURIComponent(folderId)}/d/${id}` : `${base}/d/${id}`;
}

export type DocMark = 'gdoc' | 'gsheet' | 'gslide' | 'link' | 'doc';

const GOOGLE = 'https://docs.google.com/';

/** The mark of a document hit, by the address its description starts with. */
export function docMark(description: string | null | undefined): DocMark {
  const text = (description ?? '').trim().toLowerCase();
  if (text.startsWith(`${GOOGLE}document`)) return 'gdoc';
  if (text.startsWith(`${GOOGLE}spreadsheets`)) return 'gsheet';
  if (text.startsWith(`${GOOGLE}presentation`)) return 'gslide';
  if (text.startsWith('https://')) return 'link';
  return 'doc';
}

/** The label key of a message hit's source; `null` means the plain text "AI". */
export function messageSourceKey(messageType: string | null | undefined): string | null {
  switch (messageType) {
    case 'task_comment':
      return 'taskmanagement.task';
    case 'meeting':
      return 'meetings.meeting';
    case 'space':
      return 'general.space';
    case 'chat':
      return 'chats.private';
    case 'ai':
      return null;
    default:
      return 'general.chat';
  }
}
