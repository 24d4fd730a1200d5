import type { DateValue, EventType, ID } from '../../js/types';

export interface EventDataOptions {
  eventId?: ID;
  meetId?: ID;
  startDate?: DateValue;
  endDate?: DateValue;
  isUnlimited?: boolean;
  nextRecurringOnly?: boolean;
}

export interface EventData {
  /** The user's events (and occurrences of their series) in the window asked for. */
  events: EventType[];
  loading: boolean;
}

const NONE: EventType[] = [];

/**
 * The user's events. Events are not read yet: until the calendar is built this answers an
 * empty list, so that every block reading it shows its empty state.
 */
export function useEventData(options: EventDataOptions = {}): EventData {
  void options;
  return { events: NONE, loading: false };
}
