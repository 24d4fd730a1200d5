import { useQuery } from '@apollo/client';
import type { ApolloError } from '@apollo/client';
import { GET_PROJECT_BASIC } from '../../js/queries';
import type { Project } from '../../js/types';

/** What the service shows of a space to someone who may not be a member yet. */
export type ProjectBasic = Pick<Project, 'id' | 'name' | 'logo' | 'color'>;

export interface ProjectBasicState {
  /** The space once read; null when the service knows none by that id. */
  project: ProjectBasic | null | undefined;
  loading: boolean;
  /** Set when the read failed, for instance for an id that is no space. */
  error: ApolloError | undefined;
}

/** The public face of a space by id; nothing is read without an id. */
export function useProjectBasic(id: string | undefined): ProjectBasicState {
  const { data, loading, error } = useQuery<{ getProjectBasic: ProjectBasic | null }>(
    GET_PROJECT_BASIC,
    { variables: { id }, skip: !id },
  );
  return { project: data?.getProjectBasic, loading, error };
}
