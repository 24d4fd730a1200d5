import type { DateValue, ID, IsoDateTime } from './common';
import type { Meetingroom } from './chats';
import type { Project } from './projects';
import type { Team, User } from './users';

export type RecurrenceKind = 'Daily' | 'Monthly' | 'Weekly' | 'Weekdays';

/** A calendar event. */
export interface EventType {
  __typename?: 'Event';
  id: ID;
  title?: string;
  description?: string | null;
  date?: DateValue;
  startDate?: DateValue;
  endDate?: DateValue;
  /** "Event" or "Meeting", compared without case. */
  type?: string;
  /** Empty for none; compared without case, and "None" or "No" also mean none. */
  recurring?: string | null;
  /** The event's meeting room. */
  meet?: Partial<Meetingroom> | null;
  author?: Partial<User>;
  usersInvited?: Partial<User>[];
  usersAccepted?: Partial<User>[];
  usersRejected?: Partial<User>[];
  createdAt?: DateValue;
  updatedAt?: DateValue;
  location?: string | null;
  project?: Partial<Project> | null;
  team?: Partial<Team> | null;
  calendar?: string | null;
  // Client-only recurrence fields, set on the occurrences of a series.
  day?: number;
  week?: number;
  month?: number;
  baseStartDate?: DateValue;
  baseEndDate?: DateValue;
  start?: DateValue;
  end?: DateValue;
  deletedAt?: IsoDateTime | null;
}

/** A calendar entry that is not an event: an external calendar's entry or a task deadline. */
export interface EventCalendar {
  title?: string;
  description?: string | null;
  recurring?: RecurrenceKind | null;
  start?: DateValue;
  startDate?: DateValue;
  end?: DateValue;
  endDate?: DateValue;
  type?: string;
  project?: Partial<Project> | null;
  day?: number;
  week?: number;
  month?: number;
  location?: string | null;
  calendar?: string | null;
}

export type CalendarAccountKind = 'google' | 'feature';
export type CalendarFeature = 'tasks' | 'meetings';

export interface CalendarAccount {
  __typename?: string;
  id: ID;
  /** "google" for a linked account, "feature" for a feature sync. */
  type?: CalendarAccountKind;
  email?: string;
  name?: string;
  picture?: string | null;
  feature?: CalendarFeature | null;
  active?: boolean;
}

/** An external calendar. */
export interface Calendar {
  __typename?: string;
  id: ID;
  selected?: boolean;
  account?: Partial<CalendarAccount>;
  /** The linked account, under the name the wire gives it. */
  synced?: Partial<CalendarAccount> | null;
  googleid?: string;
  title?: string;
  /** The calendar's title, under the name the wire gives it. */
  summary?: string;
  description?: string | null;
  backgroundColor?: string | null;
}
