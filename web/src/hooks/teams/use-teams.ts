import { type WatchQueryFetchPolicy, useQuery } from '@apollo/client';
import { useEffect, useMemo } from 'react';
import { GET_TEAMS } from '../../js/queries';
import type { Team, User } from '../../js/types';
import { type Tracker, useTracker } from '../../utils/analytics/use-tracker';

export interface TeamsState {
  /** My teams, in the service's order. */
  teams: Team[];
  loading: boolean;
  refetch: () => Promise<unknown>;
}

// Every mounted user of the hook sees the same list; the analytics client hears about each
// combination of teams and user once per page.
const handedOver = new Set<string>();

/** Forgets the hand-overs made, as a new page would. */
export function resetTeamHandOvers(): void {
  handedOver.clear();
}

/**
 * Hands the team identity to the analytics client: the current team, or the first of the
 * list, with the whole list. `once` skips a combination of team ids and user already handed.
 */
export function handOverTeams(
  tracker: Pick<Tracker, 'updateTeam'>,
  current: Partial<Team> | undefined,
  teams: readonly Team[],
  user: Partial<User> | undefined,
  once: boolean,
): void {
  const team = current?.id ? current : teams[0];
  if (!team || !user?.id) return;
  const key = `${user.id}:${teams.map((t) => t.id).join(',')}`;
  if (once && handedOver.has(key)) return;
  handedOver.add(key);
  tracker.updateTeam(team, [...teams], user);
}

export function useTeams({
  fetchPolicy = 'cache-first',
  current,
  user,
}: {
  fetchPolicy?: WatchQueryFetchPolicy;
  current?: Partial<Team>;
  user?: Partial<User>;
} = {}): TeamsState {
  const tracker = useTracker();
  const { data, loading, refetch } = useQuery<{ getTeams: Team[] | null }>(GET_TEAMS, {
    fetchPolicy,
  });
  const teams = useMemo(() => data?.getTeams ?? [], [data?.getTeams]);
  useEffect(() => {
    if (!loading && data?.getTeams) handOverTeams(tracker, current, teams, user, true);
  }, [loading, data?.getTeams, teams, current, user, tracker]);
  return { teams, loading, refetch };
}
