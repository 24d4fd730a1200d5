import { useApolloClient, useMutation } from '@apollo/client';
import type { ApolloCache, Reference } from '@apollo/client';
import { useCallback } from 'react';
import { GET_TEAM, REMOVE_USER_TEAM } from '../../js/queries';
import type { ID, Team } from '../../js/types';
import { updateTeamCache } from '../../utils/cache-utils';
import { teamRemoveUserAnswer } from '../../utils/optimistic';
import { useCurrentUser } from '../users/use-current-user';

export interface TeamUserRemoveState {
  /**
   * Takes a person out of the team; answers the team's record once the service has done it,
   * or null when it refused (the transport's error toast says why, and the person is back).
   */
  removeUserTeam: (team: ID, user: ID) => Promise<Team | null>;
  loading: boolean;
}

// The members page lists the directory rather than the team's record, so the person leaves
// it too, and every space's and task's list with it, as they leave every space of the team.
// On a refusal the optimistic layer, and this with it, is rolled back.
function dropFromDirectory(cache: ApolloCache<unknown>, userId: ID) {
  cache.modify<{ getUsers: readonly Reference[] | null }>({
    id: 'ROOT_QUERY',
    fields: {
      getUsers: (list, { readField }) =>
        Array.isArray(list)
          ? list.filter((ref: Reference) => readField('id', ref) !== userId)
          : list,
    },
  });
}

export function useTeamUserRemove(): TeamUserRemoveState {
  const client = useApolloClient();
  const { user } = useCurrentUser();
  const userId = user?.id;
  const [mutate, { loading }] = useMutation<{ removeUserTeam: Team | null }>(REMOVE_USER_TEAM);
  const removeUserTeam = useCallback(
    async (team: ID, person: ID): Promise<Team | null> => {
      const known = client.readQuery<{ getTeam: Team | null }>({ query: GET_TEAM })?.getTeam;
      try {
        const { data } = await mutate({
          variables: { user: person, team },
          // Without the cached record an optimistic answer would blank the team's fields.
          ...(known?.id === team
            ? {
                optimisticResponse: teamRemoveUserAnswer(known, person) as unknown as {
                  removeUserTeam: Team;
                },
              }
            : {}),
          update: (cache, { data: answer }) => {
            if (!answer?.removeUserTeam) return;
            updateTeamCache(cache, answer.removeUserTeam, userId);
            dropFromDirectory(cache, person);
          },
        });
        return data?.removeUserTeam ?? null;
      } catch {
        return null;
      }
    },
    [client, mutate, userId],
  );
  return { removeUserTeam, loading };
}
