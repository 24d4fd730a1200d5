import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { ADD_USER_TEAM, GET_TEAM, GET_USERS } from '../../js/queries';
import type { Team } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { updateTeamCache } from '../../utils/cache-utils';
import { teamAddUserAnswer } from '../../utils/optimistic';
import { useCurrentUser } from '../users/use-current-user';

export interface TeamUserAddState {
  /**
   * Invites one address to the current team; answers the team's record, or null when the
   * service refused it (the transport's error toast says why).
   */
  addUserTeam: (email: string) => Promise<Team | null>;
  loading: boolean;
}

export function useTeamUserAdd(): TeamUserAddState {
  const client = useApolloClient();
  const { track } = useTracker();
  const { user } = useCurrentUser();
  const userId = user?.id;
  const [mutate, { loading }] = useMutation<{ addUserTeam: Team | null }>(ADD_USER_TEAM);
  const addUserTeam = useCallback(
    async (email: string): Promise<Team | null> => {
      const team = client.readQuery<{ getTeam: Team | null }>({ query: GET_TEAM })?.getTeam;
      try {
        const { data } = await mutate({
          variables: { email },
          ...(team
            ? {
                optimisticResponse: teamAddUserAnswer(team, email) as unknown as {
                  addUserTeam: Team;
                },
              }
            : {}),
          update: (cache, { data: answer }) => {
            if (answer?.addUserTeam) updateTeamCache(cache, answer.addUserTeam, userId);
          },
          // The members page lists the directory, which gains the invited address.
          refetchQueries: [{ query: GET_USERS }],
          awaitRefetchQueries: true,
        });
        const added = data?.addUserTeam ?? null;
        if (added) track(EventNames.TEAM_USER_ADDED, { email });
        return added;
      } catch {
        return null;
      }
    },
    [client, mutate, track, userId],
  );
  return { addUserTeam, loading };
}
