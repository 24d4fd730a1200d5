import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { SET_TEAM } from '../../js/queries';
import type { Team } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { updateTeamCache } from '../../utils/cache-utils';
import { teamCreateAnswer } from '../../utils/optimistic';

export interface TeamCreateState {
  /** Creates a team with the name as typed (empty included); null when refused. */
  createTeam: (name: string) => Promise<Team | null>;
  loading: boolean;
}

export function useTeamCreate(userId: string | undefined): TeamCreateState {
  const { track } = useTracker();
  const [mutate, { loading }] = useMutation<{ setTeam: Team | null }>(SET_TEAM);
  const createTeam = useCallback(
    async (name: string): Promise<Team | null> => {
      if (!userId) return null;
      try {
        const { data } = await mutate({
          variables: { name },
          optimisticResponse: teamCreateAnswer(name, userId) as unknown as { setTeam: Team },
          update: (cache, { data: answer }) => {
            if (answer?.setTeam) updateTeamCache(cache, answer.setTeam, userId);
          },
        });
        const team = data?.setTeam ?? null;
        if (team) track(EventNames.TEAM_CREATED, { team: team.id, name });
        return team;
      } catch {
        return null;
      }
    },
    [mutate, track, userId],
  );
  return { createTeam, loading };
}
