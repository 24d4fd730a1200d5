import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useTaskTimer } from '../../../../hooks/tasks/use-task-timer';
import { useCurrentUser } from '../../../../hooks/users/use-current-user';
import type { TrackingTime, Task, User } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Button } from '../../../../prismel/components/Button';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvPause, hvPlay, hvTrash } from '../../../../prismel/components/Icons';
import { Tooltip } from '../../../../prismel/components/Tooltip';
import { cn } from '../../../../prismel/utils/cn';
import { EventNames } from '../../../../utils/analytics/event-names';
import { useTracker } from '../../../../utils/analytics/use-tracker';
import { generateCuid } from '../../../../utils/helpers/generate-cuid';
import { formatEntryStart, formatTime, sumEntries } from '../../../../utils/helpers/track-time';
import { ManualEntry } from './ManualEntry';

export interface TrackTimeDropdownProps {
  /** The task, or a new task's draft: without an id it has no stopwatch, only typed entries. */
  task: Partial<Pick<Task, 'id' | 'name' | 'color' | 'trackingTimes'>>;
  /**
   * Reports the task's new list of entries; answers ok once it is kept (saved for a saved task,
   * held by the draft for a new one). Nothing here is cleared before that.
   */
  updateTask: (update: Pick<Task, 'trackingTimes'>) => Promise<{ ok: boolean }>;
  disabled?: boolean;
}

interface NewEntry {
  id?: string;
  duration: number;
  startTime: string;
}

function entryUser(user: User | undefined): TrackingTime['user'] {
  if (!user) return undefined;
  return {
    __typename: 'User',
    id: user.id,
    firstname: user.firstname ?? '',
    lastname: user.lastname ?? '',
    profileImg: user.profileImg ?? '',
  };
}

function fullName(user: TrackingTime['user']): string {
  return [user?.firstname, user?.lastname].filter(Boolean).join(' ');
}

function EntryRow({ entry, onRemove }: { entry: TrackingTime; onRemove: () => void }) {
  const { t } = useTranslation();
  const name = fullName(entry.user);
  return (
    <li className="group flex items-center gap-2 rounded-small px-2 py-1 hover:bg-hover">
      <Tooltip>
        <Tooltip.Trigger>
          <span>
            <Avatar size="2xsmall" variant="primary">
              {entry.user?.profileImg ? <Avatar.Image src={entry.user.profileImg} alt="" /> : null}
              <Avatar.Fallback className="text-[10px]">
                {(name || '?').charAt(0).toUpperCase()}
              </Avatar.Fallback>
            </Avatar>
          </span>
        </Tooltip.Trigger>
        {name ? <Tooltip.Content>{name}</Tooltip.Content> : null}
      </Tooltip>
      <span className="text-sm font-medium text-primaryText">
        {formatTime(entry.duration ?? 0)}
      </span>
      <span className="flex-1 truncate text-xs text-tertiaryText">
        {formatEntryStart(entry.startTime)}
      </span>
      <button
        type="button"
        aria-label={t('timetracking.remove_entry')}
        onClick={onRemove}
        className="invisible rounded-small p-0.5 text-tertiaryText hover:text-red group-hover:visible focus-visible:visible"
      >
        <Icon icon={hvTrash} size="small" />
      </button>
    </li>
  );
}

/** The task dialog's "Track Time" row and menu: its stopwatch, typed entries and the list. */
export function TrackTimeDropdown({ task, updateTask, disabled = false }: TrackTimeDropdownProps) {
  const { t } = useTranslation();
  const { track } = useTracker();
  const { user } = useCurrentUser('cache-only');
  const timer = useTaskTimer();
  const [open, setOpen] = useState(false);
  const entries = task.trackingTimes ?? [];
  const mine = !!task.id && timer.activeTask?.id === task.id;
  const total = sumEntries(entries) + (mine ? timer.seconds : 0);
  const trackProps = { taskId: task.id ?? '', taskName: task.name ?? '' };

  // A resent entry replaces itself: the same id is the same time.
  const report = (entry: NewEntry) => {
    const id = entry.id ?? generateCuid();
    const full: TrackingTime = {
      __typename: 'TrackingTime',
      id,
      duration: entry.duration,
      startTime: entry.startTime,
      description: null,
      createdAt: new Date().toISOString(),
      user: entryUser(user),
    };
    return updateTask({ trackingTimes: [...entries.filter((e) => e.id !== id), full] });
  };

  const start = async () => {
    if (!task.id) return;
    const started = await timer.start({ id: task.id, name: task.name ?? '', color: task.color });
    if (started) track(EventNames.TASK_TIMER_STARTED, trackProps);
  };

  const stop = () => timer.stop(async (entry) => (await report(entry)).ok);

  const addManual = async (seconds: number, at: Date) => {
    const { ok } = await report({ duration: seconds, startTime: at.toISOString() });
    if (ok) track(EventNames.TASK_TIMER_MANUAL_ENTRY_ADDED, { ...trackProps, duration: seconds });
    return ok;
  };

  const remove = (id: string) => {
    void updateTask({ trackingTimes: entries.filter((e) => e.id !== id) });
  };

  return (
    <DropdownMenu
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (next) track(EventNames.TASK_TIMER_OPENED, trackProps);
      }}
    >
      <DropdownMenu.Trigger disabled={disabled}>
        <button
          type="button"
          data-testid="track-time"
          className={cn(
            'flex items-center gap-1 rounded-small px-1 py-0.5 text-left text-sm hover:bg-hover disabled:cursor-default',
            mine ? 'text-blue' : total > 0 ? 'text-secondaryText' : 'text-tertiaryText',
          )}
        >
          <span className="sr-only">{t('timetracking.track_time')}: </span>
          {mine ? <Icon icon={timer.isRunning ? hvPause : hvPlay} size="small" /> : null}
          {mine || total > 0 ? formatTime(total) : t('timetracking.no_time')}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" collisionPadding={12} className="w-[280px]">
        <div className="flex flex-col gap-2 px-2 py-1.5">
          <p className="m-0 text-xs font-medium text-tertiaryText">{t('timetracking.timer')}</p>
          {task.id && !mine ? (
            <Button size="small" width="full" onClick={() => void start()}>
              {t('timetracking.start_timer')}
            </Button>
          ) : null}
          {mine ? (
            <>
              <p
                data-testid="track-time-stopwatch"
                className="m-0 text-center text-2xl font-semibold tabular-nums text-blue"
              >
                {formatTime(timer.seconds)}
              </p>
              <div className="flex gap-2">
                <Button
                  variant="secondary"
                  size="small"
                  width="full"
                  disabled={timer.isSaving}
                  onClick={timer.isRunning ? timer.pause : timer.resume}
                >
                  {timer.isRunning ? t('timetracking.pause') : t('timetracking.resume')}
                </Button>
                <Button
                  variant="cancel"
                  size="small"
                  width="full"
                  isLoading={timer.isSaving}
                  disabled={timer.isSaving}
                  onClick={() => void stop()}
                >
                  {t('timetracking.stop')}
                </Button>
              </div>
            </>
          ) : null}
        </div>
        <DropdownMenu.Separator />
        <ManualEntry onAdd={addManual} />
        {total > 0 ? (
          <p className="m-0 flex justify-between px-2 py-1.5 text-sm text-secondaryText">
            <span>{t('timetracking.total')}</span>
            <span className="font-medium text-primaryText">{formatTime(total)}</span>
          </p>
        ) : null}
        {entries.length > 0 ? (
          <>
            <p className="m-0 px-2 pt-1.5 text-xs font-medium text-tertiaryText">
              {t('timetracking.entries')}
            </p>
            <ul className="m-0 max-h-[200px] list-none overflow-y-auto p-0">
              {entries.map((entry) => (
                <EntryRow key={entry.id} entry={entry} onRemove={() => remove(entry.id)} />
              ))}
            </ul>
          </>
        ) : null}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
