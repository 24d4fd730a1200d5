import { useQuery } from '@apollo/client';
import { GET_RECENT_ACTIVITY } from '../js/queries/search';
import type { File as FileType, ID, WallType as Wall } from '../js/types';

export interface RecentActivityOptions {
  /** The space; none for all the user's spaces. */
  projectId?: ID;
}

export interface RecentActivity {
  /** The latest documents; empty while none have arrived. */
  docs: Wall[];
  /** The latest files; empty while none have arrived. */
  files: FileType[];
  loading: boolean;
}

const NO_DOCS: Wall[] = [];
const NO_FILES: FileType[] = [];

/** The latest documents and files of a space, or of all spaces. */
export function useRecentActivity({ projectId }: RecentActivityOptions = {}): RecentActivity {
  const { data, loading } = useQuery<{
    getRecentActivity?: { docs?: Wall[] | null; files?: FileType[] | null } | null;
  }>(GET_RECENT_ACTIVITY, { variables: { project: projectId } });
  return {
    docs: data?.getRecentActivity?.docs ?? NO_DOCS,
    files: data?.getRecentActivity?.files ?? NO_FILES,
    loading,
  };
}
