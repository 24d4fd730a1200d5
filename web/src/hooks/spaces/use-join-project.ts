import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { JOIN_PROJECT } from '../../js/queries';

export interface JoinProjectResult {
  /** The joined space's id; null when the service did not join the visitor. */
  spaceId: string | null;
  /** The service's first error text, when it answered with errors. */
  error?: string;
}

export interface JoinProjectState {
  /**
   * Joins the signed-in visitor to a space. The service's errors come back in the result;
   * only a request that got no answer rejects.
   */
  joinProject: (project: string) => Promise<JoinProjectResult>;
  loading: boolean;
}

export function useJoinProject(): JoinProjectState {
  const [mutate, { loading }] = useMutation<{ joinProject: { id: string } | null }>(JOIN_PROJECT, {
    fetchPolicy: 'no-cache',
    errorPolicy: 'all',
  });
  const joinProject = useCallback(
    async (project: string): Promise<JoinProjectResult> => {
      const { data, errors } = await mutate({ variables: { project } });
      const error = errors?.[0]?.message;
      return {
        spaceId: data?.joinProject?.id ?? null,
        ...(error === undefined ? {} : { error }),
      };
    },
    [mutate],
  );
  return { joinProject, loading };
}
