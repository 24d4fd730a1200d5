// Stand-in for the workspace hook with its final name and signature: it reads the
// current team only; the member list joins it with the workspace screens.
import { type WatchQueryFetchPolicy, useQuery } from '@apollo/client';
import { GET_TEAM } from '../../js/queries';
import type { Team, User } from '../../js/types';

export function useTeamCurrent({
  fetchPolicy = 'cache-first',
  skip = false,
}: { fetchPolicy?: WatchQueryFetchPolicy; skip?: boolean } = {}) {
  const { data, loading, error } = useQuery<{ getTeam: Team | null }>(GET_TEAM, {
    fetchPolicy,
    skip,
  });
  const team: Partial<Team> = data?.getTeam ?? { invited: [] };
  const users: User[] = [];
  return { team, users, loading, error };
}
