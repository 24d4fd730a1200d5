import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { GET_TEAMS, UPDATE_TEAM } from '../../js/queries';
import type { Team } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { updateTeamCache } from '../../utils/cache-utils';
import { type TeamChangeVars, teamChangeAnswer } from '../../utils/optimistic';

export interface TeamUpdateState {
  /**
   * Sends one team change and answers the service's record, or null when the service refused
   * it (its message reaches the user through the error toast; the cache rolls back).
   */
  updateTeam: (vars: TeamChangeVars) => Promise<Team | null>;
  loading: boolean;
}

export function useTeamUpdate(userId: string | undefined): TeamUpdateState {
  const client = useApolloClient();
  const { track } = useTracker();
  const [mutate, { loading }] = useMutation<{ updateTeam: Team | null }>(UPDATE_TEAM);
  const updateTeam = useCallback(
    async (vars: TeamChangeVars): Promise<Team | null> => {
      if (!userId) return null;
      const teams = client.readQuery<{ getTeams: Team[] | null }>({ query: GET_TEAMS })?.getTeams;
      try {
        const { data } = await mutate({
          variables: vars,
          optimisticResponse: teamChangeAnswer(teams ?? [], vars, userId) as unknown as {
            updateTeam: Team;
          },
          update: (cache, { data: answer }) => {
            if (answer?.updateTeam) updateTeamCache(cache, answer.updateTeam, userId);
          },
        });
        const team = data?.updateTeam ?? null;
        if (team) track(EventNames.TEAM_UPDATED, { ...vars });
        return team;
      } catch {
        return null;
      }
    },
    [client, mutate, track, userId],
  );
  return { updateTeam, loading };
}
