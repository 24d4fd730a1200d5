import { useMemo, useState } from 'react';
import type { KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { useEventData } from '../../../../hooks/events/use-event-data';
import { useEventsCalendar } from '../../../../hooks/events/use-events-calendar';
import type { EventType, ID, User } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Button } from '../../../../prismel/components/Button';
import {
  Icon,
  hvBiCalendarMono,
  hvMuGoogleCalendar,
  hvVideo,
} from '../../../../prismel/components/Icons';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { meetingWindowOptions, openWindow } from '../../../../utils/helpers/open-window';
import {
  type DayGroup,
  calendarEntriesAsEvents,
  groupEventsByDay,
  isHttpsAddress,
  joinTarget,
  upcomingWindow,
} from '../../../../utils/helpers/upcoming-events';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { Panel } from './Panel';

/** An event of the user, or an external calendar entry in the shape of one (no `type`). */
type Upcoming = Partial<EventType> & { id: ID };

const ACCEPTED_SHOWN = 3;

function EventIcon({ entry }: { entry: Upcoming }) {
  if (!entry.type) return <Icon icon={hvMuGoogleCalendar} size="small" preventShrink />;
  const meeting = entry.type.toLowerCase() === 'meeting';
  return (
    <span className="flex shrink-0" style={{ color: meeting ? '#fd3f67' : '#05D677' }}>
      <Icon icon={meeting ? hvVideo : hvBiCalendarMono} size="small" />
    </span>
  );
}

function initials(user: Partial<User>): string {
  return `${user.firstname?.charAt(0) ?? ''}${user.lastname?.charAt(0) ?? ''}`.toUpperCase();
}

function EventRow({ entry, userId }: { entry: Upcoming; userId?: ID }) {
  const { t, i18n } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  const time = new Intl.DateTimeFormat(i18n.language, { hour: 'numeric', minute: '2-digit' });
  const start = entry.startDate ? time.format(new Date(entry.startDate)) : '';
  const end = entry.endDate ? time.format(new Date(entry.endDate)) : '';
  const place = entry.location && !isHttpsAddress(entry.location) ? ` · ${entry.location}` : '';
  const target = joinTarget(entry, userId);
  const accepted = (entry.usersAccepted ?? []).slice(0, ACCEPTED_SHOWN);

  const open = () => {
    if (!entry.type) {
      if (entry.location && isHttpsAddress(entry.location)) openWindow({ url: entry.location });
      return;
    }
    setModal('event', entry);
  };
  const join = () => {
    if (!target) return;
    openWindow('room' in target ? meetingWindowOptions(target.room) : { url: target.url });
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Enter' && event.target === event.currentTarget) open();
  };

  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="home-event"
      onClick={(event) => {
        if (!(event.target as Element).closest('button')) open();
      }}
      onKeyDown={onKeyDown}
      className="flex min-h-10 cursor-pointer items-center gap-2 rounded-small px-1 py-1 outline-none hover:bg-hover focus-visible:ring-2 focus-visible:ring-blue"
    >
      <EventIcon entry={entry} />
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate text-sm text-primaryText">{entry.title}</span>
        <span className="truncate text-xs text-secondaryText">
          {start && end ? `${start}\u2013${end}` : start}
          {place}
        </span>
      </span>
      <span className="flex -space-x-1">
        {accepted.map((user, index) => (
          <Avatar key={user.id ?? index} size="2xsmall" variant="secondary">
            {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
            <Avatar.Fallback className="bg-secondary text-[9px]">{initials(user)}</Avatar.Fallback>
          </Avatar>
        ))}
      </span>
      {target ? (
        <Button variant="secondary" size="small" onClick={join}>
          {t('events.join', 'Join')}
        </Button>
      ) : null}
    </div>
  );
}

function DayHeading({ group }: { group: DayGroup<Upcoming> }) {
  const { t, i18n } = useTranslation();
  const first =
    group.relative === 'today'
      ? t('home.today', 'Today')
      : group.relative === 'tomorrow'
        ? t('home.tomorrow', 'Tomorrow')
        : new Intl.DateTimeFormat(i18n.language, { weekday: 'long' }).format(group.day);
  const short = new Intl.DateTimeFormat(i18n.language, {
    weekday: 'short',
    month: 'short',
    day: 'numeric',
  }).format(group.day);
  return (
    <h3 className="pt-1 text-xs font-medium text-tertiaryText">
      {first} · {short}
    </h3>
  );
}

/** The user's events and external calendar entries of the next fourteen days, by day. */
export function UpcomingEvents({ userId }: { userId?: ID }) {
  const { t } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  // Fixed when the screen opens, so that the query's arguments stay the same while it is shown.
  const [window] = useState(() => upcomingWindow(new Date()));
  const { events, loading } = useEventData({
    startDate: window.start.toISOString(),
    endDate: window.end.toISOString(),
    nextRecurringOnly: true,
  });
  const { entries, loading: loadingCalendar } = useEventsCalendar();
  const groups = useMemo(
    () =>
      groupEventsByDay<Upcoming>(
        [...events, ...calendarEntriesAsEvents(entries)],
        window,
        new Date(),
      ),
    [events, entries, window],
  );
  const busy = (loading || loadingCalendar) && groups.length === 0;

  return (
    <Panel
      testId="home-events"
      title={t('home.upcoming_events', 'Upcoming events')}
      info={t('home.upcoming_events_info', 'Events scheduled for the next 14 days')}
    >
      <div className="flex max-h-[280px] flex-col overflow-y-auto">
        {busy ? (
          [0, 1, 2].map((row) => (
            <div
              key={row}
              data-testid="home-event-skeleton"
              className="flex h-10 items-center gap-2 px-1"
            >
              <Skeleton width={16} height={16} />
              <Skeleton fullWidth height={14} />
            </div>
          ))
        ) : groups.length === 0 ? (
          <p className="py-6 text-center text-sm text-secondaryText">
            {t('home.no_events', 'No upcoming events')}
          </p>
        ) : (
          groups.map((group) => (
            <div key={group.day.getTime()} className="flex flex-col">
              <DayHeading group={group} />
              {group.entries.map((entry) => (
                <EventRow
                  key={`${entry.id}-${String(entry.startDate)}`}
                  entry={entry}
                  userId={userId}
                />
              ))}
            </div>
          ))
        )}
      </div>
      <Button variant="ghost" size="small" className="self-start" onClick={() => setModal('event')}>
        {t('events.create', 'Create')}
      </Button>
    </Panel>
  );
}
