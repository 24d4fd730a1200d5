import { useQuery, type ApolloError } from '@apollo/client';
import { GET_FOLDER } from '../../js/queries/folders';
import type { FolderType } from '../../js/types';
import { useParams } from '../use-params';

export interface FolderDataFolder {
  folder: FolderType | undefined;
  loading: boolean;
  error: ApolloError | undefined;
  refetch: () => Promise<unknown>;
}

/** One folder by id, read only on the screens that have folders (files and documents). */
export function useFolderDataFolder(folderId: string | undefined): FolderDataFolder {
  const { category } = useParams();
  const { data, loading, error, refetch } = useQuery<{ getFolder: FolderType | null }>(GET_FOLDER, {
    variables: { folder: folderId },
    skip: !folderId || (category !== 'files' && category !== 'docs'),
  });
  return { folder: data?.getFolder ?? undefined, loading, error, refetch };
}
