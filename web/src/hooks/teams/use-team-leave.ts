import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { LEAVE_TEAM } from '../../js/queries';
import type { Team } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { updateTeamCache } from '../../utils/cache-utils';
import { teamLeaveAnswer } from '../../utils/optimistic';

export interface TeamLeaveState {
  /** Takes me out of the team; answers the team's record, or null when refused. */
  leaveTeam: (team: Partial<Team> & { id: string }) => Promise<Team | null>;
  loading: boolean;
}

export function useTeamLeave(userId: string | undefined): TeamLeaveState {
  const { track } = useTracker();
  const [mutate, { loading }] = useMutation<{ leaveTeam: Team | null }>(LEAVE_TEAM);
  const leaveTeam = useCallback(
    async (team: Partial<Team> & { id: string }): Promise<Team | null> => {
      if (!userId) return null;
      try {
        const { data } = await mutate({
          variables: { team: team.id },
          optimisticResponse: teamLeaveAnswer(team, userId) as unknown as { leaveTeam: Team },
          update: (cache, { data: answer }) => {
            if (answer?.leaveTeam) updateTeamCache(cache, answer.leaveTeam, userId);
          },
        });
        const left = data?.leaveTeam ?? null;
        if (left) track(EventNames.TEAM_LEFT, { team: team.id });
        return left;
      } catch {
        return null;
      }
    },
    [mutate, track, userId],
  );
  return { leaveTeam, loading };
}
