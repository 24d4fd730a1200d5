import { type ApolloError, type WatchQueryFetchPolicy, useQuery } from '@apollo/client';
import { useMemo } from 'react';
import { GET_TEAM } from '../../js/queries';
import type { Team, User } from '../../js/types';
import { useUsers } from '../users/use-users';

export interface TeamCurrentOptions {
  /** "cache-first" (the default) or "cache-only". */
  fetchPolicy?: WatchQueryFetchPolicy;
  /** Asks for neither the team nor the people. */
  skip?: boolean;
}

export interface TeamCurrentState {
  /**
   * The current team, with `invited` listing every person of the team (members with an
   * account and invited addresses alike); while loading, empty but for `invited`.
   */
  team: Partial<Team>;
  /** The team's people with the assistant, as the user directory has them. */
  users: User[];
  /**
   * True while the team is on its way. The people come on their own: the session start waits
   * on this, and must not wait for the directory too.
   */
  loading: boolean;
  error: ApolloError | undefined;
}

export function useTeamCurrent({
  fetchPolicy = 'cache-first',
  skip = false,
}: TeamCurrentOptions = {}): TeamCurrentState {
  const { data, loading, error } = useQuery<{ getTeam: Team | null }>(GET_TEAM, {
    fetchPolicy,
    skip,
  });
  // The directory reads only what is cached or caches what it reads.
  const { users } = useUsers({
    fetchPolicy: fetchPolicy === 'cache-only' ? 'cache-only' : 'cache-first',
    skip,
  });
  const stored = data?.getTeam;
  const team = useMemo<Partial<Team>>(
    () => (stored ? { ...stored, invited: users } : { invited: users }),
    [stored, users],
  );
  return { team, users, loading, error };
}
