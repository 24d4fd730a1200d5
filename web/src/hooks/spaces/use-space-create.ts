import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { SET_PROJECT } from '../../js/queries';
import type { ID, Project } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { updateSpaceCache } from '../../utils/cache-utils';
import { spaceTrackProps } from './space-tracking';

export interface SpaceCreateVariables {
  name: string;
  description?: string;
  /** Member ids; the service adds the creator. */
  users?: ID[];
  /** Members by address, invited to the team. */
  newusers?: { email: string }[];
  logo?: string;
  color?: string;
  type?: string;
}

export interface SpaceCreateState {
  /** Resolves with the new space; a failed request rejects (the transport shows why). */
  setProject: (variables: SpaceCreateVariables) => Promise<Project>;
  loading: boolean;
}

export function useSpaceCreate(): SpaceCreateState {
  const { track } = useTracker();
  const [mutate, { loading }] = useMutation<{ setProject: Project }>(SET_PROJECT, {
    update: (cache, { data }) => {
      if (data?.setProject) updateSpaceCache(cache, data.setProject);
    },
  });
  const setProject = useCallback(
    async (variables: SpaceCreateVariables): Promise<Project> => {
      const { data } = await mutate({ variables });
      if (!data?.setProject) throw new Error('The service answered no space');
      track(EventNames.SPACE_CREATED, spaceTrackProps({ ...variables }));
      return data.setProject;
    },
    [mutate, track],
  );
  return { setProject, loading };
}
