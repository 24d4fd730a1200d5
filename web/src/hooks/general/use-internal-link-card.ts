import { useQuery } from '@apollo/client';
import type { EventType, File, Project, Task, WallType } from '../../js/types';
import type { InternalLink } from '../../utils/helpers/internal-link';
import { CARD_READ_CONTEXT, internalLinkRead } from './internal-link-reads';

export interface InternalLinkCardData {
  task?: Task;
  doc?: WallType;
  file?: File;
  event?: EventType;
  space?: Project;
  /** True while the read runs; after it, no object means it is gone, unknown or not readable. */
  loading: boolean;
}

interface Answers {
  getTask?: Task | null;
  getWall?: WallType | null;
  getFile?: File | null;
  getEvent?: EventType | null;
  getProjects?: Project[] | null;
}

function pick(
  link: InternalLink,
  data: Answers | undefined,
): Omit<InternalLinkCardData, 'loading'> {
  switch (link.type) {
    case 'task':
      return { task: data?.getTask ?? undefined };
    case 'doc':
      return { doc: data?.getWall && !data.getWall.deletedAt ? data.getWall : undefined };
    case 'file':
      return { file: data?.getFile && !data.getFile.deletedAt ? data.getFile : undefined };
    case 'event':
    case 'meeting':
      return { event: data?.getEvent && !data.getEvent.deletedAt ? data.getEvent : undefined };
    case 'space': {
      const id = link.id.toLowerCase();
      const space = data?.getProjects?.find((entry) => entry.id.toLowerCase() === id);
      return { space: space && !space.deletedAt ? space : undefined };
    }
  }
}

/** The object behind an internal link, for its hover card; answers already cached are used. */
export function useInternalLinkCard(
  link: InternalLink,
  { skip = false } = {},
): InternalLinkCardData {
  const { query, variables } = internalLinkRead(link);
  const { data, loading } = useQuery<Answers>(query, {
    variables,
    skip,
    context: CARD_READ_CONTEXT,
    fetchPolicy: 'cache-first',
  });
  return { ...pick(link, data), loading: loading || skip };
}
