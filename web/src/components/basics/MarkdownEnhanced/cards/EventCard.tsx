import { Button } from '../../../../prismel/components/Button';
import {
  Icon,
  hvBiCalendarMono,
  hvClock,
  hvLink,
  hvUsers,
  hvVideo,
} from '../../../../prismel/components/Icons';
import type { EventType, User } from '../../../../js/types';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useUsers } from '../../../../hooks/users/use-users';
import { formatEventTime } from '../../../../utils/helpers/card-dates';
import {
  meetingRoomUrl,
  meetingWindowOptions,
  openWindow,
} from '../../../../utils/helpers/open-window';
import { SpaceBadge } from '../../SpaceBadge';
import { CardShell } from './CardShell';
import { People } from './People';

const MAX_PEOPLE = 5;

/** Whether `now` lies between the event's start and end. */
export function isLive(event: EventType, now: number = Date.now()): boolean {
  const start = new Date(event.startDate ?? '').getTime();
  const end = new Date(event.endDate ?? '').getTime();
  return start <= now && now <= end;
}

function uniquePeople(event: EventType): Partial<User>[] {
  const seen = new Set<string>();
  const people: Partial<User>[] = [];
  for (const user of [...(event.usersAccepted ?? []), ...(event.usersInvited ?? [])]) {
    if (!user.id || seen.has(user.id)) continue;
    seen.add(user.id);
    people.push(user);
  }
  return people;
}

export function EventCard({ event, onOpen }: { event: EventType; onOpen: () => void }) {
  const { resolveUsers } = useUsers();
  const { resolveProject } = useSpaceData();
  const room = event.meet?.id;
  const live = Boolean(room) && isLive(event);
  const people = resolveUsers(uniquePeople(event)) as Partial<User>[];
  const space = event.project?.id ? resolveProject(event.project) : undefined;
  const place = room
    ? meetingRoomUrl(room).replace(/^[a-z][a-z0-9+.-]*:\/\//i, '')
    : event.location;
  return (
    <CardShell
      icon={<Icon icon={hvBiCalendarMono} size="medium" />}
      title={event.title || (room ? 'Meeting' : 'Event')}
      subtitle={
        live ? (
          <span className="flex items-center gap-1.5 text-green">
            <span className="size-2 animate-pulse rounded-full bg-green" aria-hidden />
            Live now
          </span>
        ) : undefined
      }
      left={
        room ? (
          <Button
            variant="primary"
            size="xsmall"
            startAdornment={<Icon icon={hvVideo} size="xsmall" />}
            onClick={() => openWindow(meetingWindowOptions(room))}
          >
            {live ? 'Join now' : 'Join'}
          </Button>
        ) : undefined
      }
      centre={space ? <SpaceBadge space={space} size="3xsmall" /> : undefined}
      onOpen={onOpen}
    >
      <span className="flex items-center gap-1.5">
        <Icon icon={hvClock} size="xsmall" />
        {formatEventTime(event.startDate, event.endDate)}
      </span>
      {place ? (
        <span className="flex min-w-0 items-center gap-1.5">
          <Icon icon={hvLink} size="xsmall" />
          <span className="truncate">{place}</span>
        </span>
      ) : null}
      <span className="flex items-center gap-1.5">
        <Icon icon={hvUsers} size="xsmall" />
        {people.length > 0 ? (
          <>
            <People users={people.slice(0, MAX_PEOPLE)} />
            {people.length > MAX_PEOPLE ? <span>+{people.length - MAX_PEOPLE}</span> : null}
          </>
        ) : (
          <span className="italic">No one invited</span>
        )}
      </span>
    </CardShell>
  );
}
