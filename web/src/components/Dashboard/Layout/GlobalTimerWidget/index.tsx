import { useTranslation } from 'react-i18next';
import { useTaskTimer } from '../../../../hooks/tasks/use-task-timer';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Icon, hvClock, hvPause, hvPlay, hvStop } from '../../../../prismel/components/Icons';
import { Tooltip } from '../../../../prismel/components/Tooltip';
import { cn } from '../../../../prismel/utils/cn';
import { formatTimeDigital } from '../../../../utils/helpers/track-time';
import { useDashboardStore } from '../../../stores/use-dashboard-store';

function TimerButton({
  label,
  icon,
  disabled,
  onClick,
  testId,
}: {
  label: string;
  icon: typeof hvPlay;
  disabled?: boolean;
  onClick: () => void;
  testId: string;
}) {
  return (
    <Tooltip>
      <Tooltip.Trigger>
        <ButtonIcon
          aria-label={label}
          data-testid={testId}
          variant="ghost"
          size="small"
          disabled={disabled}
          onClick={onClick}
          icon={<Icon icon={icon} size="small" />}
        />
      </Tooltip.Trigger>
      <Tooltip.Content>{label}</Tooltip.Content>
    </Tooltip>
  );
}

/** The running stopwatch at the foot of the sidebar, on every screen, while a task is timed. */
export function GlobalTimerWidget() {
  const { t } = useTranslation();
  const timer = useTaskTimer();
  const setModal = useDashboardStore((s) => s.setModal);
  const task = timer.activeTask;
  if (!task) return null;

  return (
    <div
      data-testid="global-timer"
      className="mx-3 mb-2 flex items-center gap-2 rounded-lg border border-primaryBorder bg-primary p-2"
    >
      <span
        aria-hidden
        className={cn(
          'flex size-7 shrink-0 items-center justify-center rounded-small text-white',
          timer.isRunning ? 'bg-green' : 'bg-yellow',
        )}
      >
        <Icon icon={hvClock} size="small" />
      </span>
      <div className="flex min-w-0 flex-1 flex-col">
        <button
          type="button"
          title={task.name}
          onClick={() => setModal('task', { id: task.id })}
          className="truncate text-left text-xs text-secondaryText hover:underline"
        >
          {task.name || t('timetracking.open_task')}
        </button>
        <span
          data-testid="global-timer-time"
          className="text-lg font-semibold tabular-nums text-primaryText"
        >
          {formatTimeDigital(timer.seconds)}
        </span>
      </div>
      {timer.isRunning ? (
        <TimerButton
          label={t('timetracking.pause_timer')}
          icon={hvPause}
          testId="global-timer-pause"
          disabled={timer.isSaving}
          onClick={timer.pause}
        />
      ) : (
        <TimerButton
          label={t('timetracking.resume_timer')}
          icon={hvPlay}
          testId="global-timer-resume"
          disabled={timer.isSaving}
          onClick={timer.resume}
        />
      )}
      <TimerButton
        label={t('timetracking.stop_save_timer')}
        icon={hvStop}
        testId="global-timer-stop"
        disabled={timer.isSaving}
        onClick={() => void timer.stop()}
      />
    </div>
  );
}
