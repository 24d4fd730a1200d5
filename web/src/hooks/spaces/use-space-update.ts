import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { EDI_PROJECT } from '../../js/queries';
import type { ID, Project } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { updateSpaceCache } from '../../utils/cache-utils';
import { spaceTrackProps } from './space-tracking';

export interface SpaceUpdateVariables {
  id: ID;
  name?: string;
  description?: string;
  logo?: string;
  newusers?: { email: string }[];
  /** The complete list of member ids: whoever is left out is taken out of the space. */
  users?: ID[];
  type?: string;
}

export interface SpaceUpdateState {
  /** Resolves with the edited space; a failed request rejects (the transport shows why). */
  ediProject: (variables: SpaceUpdateVariables) => Promise<Project>;
  loading: boolean;
}

export function useSpaceUpdate(): SpaceUpdateState {
  const { track } = useTracker();
  const [mutate, { loading }] = useMutation<{ ediProject: Project }>(EDI_PROJECT, {
    update: (cache, { data }) => {
      if (data?.ediProject) updateSpaceCache(cache, data.ediProject);
    },
  });
  const ediProject = useCallback(
    async (variables: SpaceUpdateVariables): Promise<Project> => {
      const { data } = await mutate({ variables });
      if (!data?.ediProject) throw new Error('The service answered no space');
      track(EventNames.SPACE_UPDATED, spaceTrackProps({ ...variables }));
      return data.ediProject;
    },
    [mutate, track],
  );
  return { ediProject, loading };
}
