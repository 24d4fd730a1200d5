import type { DocumentNode } from 'graphql';
import { GET_EVENT, GET_FILE, GET_PROJECTS, GET_TASK, GET_WALL } from '../../js/queries';
import type { InternalLink, InternalLinkType } from '../../utils/helpers/internal-link';

export interface InternalLinkRead {
  query: DocumentNode;
  variables: Record<string, string>;
}

const READS: Record<InternalLinkType, (id: string) => InternalLinkRead> = {
  task: (id) => ({ query: GET_TASK, variables: { id } }),
  doc: (id) => ({ query: GET_WALL, variables: { id } }),
  file: (id) => ({ query: GET_FILE, variables: { file: id } }),
  event: (id) => ({ query: GET_EVENT, variables: { id } }),
  meeting: (id) => ({ query: GET_EVENT, variables: { meet: id } }),
  space: () => ({ query: GET_PROJECTS, variables: {} }),
};

/** The read that fills a link's card. */
export function internalLinkRead(link: InternalLink): InternalLinkRead {
  return READS[link.type](link.id);
}

// A card's data is a nicety: a deleted or unknown object shows in the card itself and must
// not raise the transport's error toast.
export const CARD_READ_CONTEXT = { silentError: true } as const;
