import { useQuery } from '@apollo/client';
import { GET_EVENTS_CALENDAR } from '../../js/queries/events';
import type { EventCalendar } from '../../js/types';

export interface EventsCalendar {
  /** The entries of the user's linked external calendars. */
  entries: EventCalendar[];
  loading: boolean;
}

const NONE: EventCalendar[] = [];

/** The entries of the external calendars the user linked. */
export function useEventsCalendar(): EventsCalendar {
  const { data, loading } = useQuery<{ getEventsCalendar?: EventCalendar[] | null }>(
    GET_EVENTS_CALENDAR,
  );
  return { entries: data?.getEventsCalendar ?? NONE, loading };
}
