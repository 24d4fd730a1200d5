import { useEffect, useMemo } from 'react';
import { useQuery, type ApolloError } from '@apollo/client';
import { endOfDay, startOfDay } from 'date-fns';
import { GET_SEARCH } from '../../js/queries';
import type { ID, SearchType } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import type { SearchFilter } from '../../utils/helpers/search-hit';

export interface SearchOptions {
  /** The typed text once the typing has settled; blank sends nothing. */
  query: string;
  filter: SearchFilter;
  /** From the start of this day. */
  startDate?: Date;
  /** To the end of this day. */
  endDate?: Date;
  space?: ID;
}

export interface SearchResults {
  /** The hits in the service's order; the last answer's while a new one loads. */
  hits: SearchType[] | undefined;
  loading: boolean;
  error: ApolloError | undefined;
}

/** The global search's hits, always fresh from the service. */
export function useSearch({
  query,
  filter,
  startDate,
  endDate,
  space,
}: SearchOptions): SearchResults {
  const tracker = useTracker();
  const skip = query.trim() === '';
  const variables = useMemo(
    () => ({
      text: query,
      filter,
      startdate: startDate ? startOfDay(startDate).toISOString() : null,
      enddate: endDate ? endOfDay(endDate).toISOString() : null,
      space: space ?? null,
    }),
    [query, filter, startDate, endDate, space],
  );
  const { data, previousData, loading, error } = useQuery<{ getSearch: SearchType[] }>(GET_SEARCH, {
    variables,
    skip,
    fetchPolicy: 'network-only',
  });
  const answer = data?.getSearch;
  useEffect(() => {
    if (!answer || answer.length === 0) return;
    // Only the count: what the user typed stays on this device.
    tracker.track(EventNames.SEARCH_RESULTS, { results: answer.length });
  }, [answer, tracker]);
  return {
    hits: skip ? undefined : (answer ?? previousData?.getSearch),
    loading: !skip && loading,
    error: skip ? undefined : error,
  };
}
