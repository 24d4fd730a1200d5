import type { JSX, KeyboardEvent, MouseEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import type { NotificationType } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Button } from '../../../../prismel/components/Button';
import { cn } from '../../../../prismel/utils/cn';
import { timeDiff } from '../../../../utils/helpers/date-helpers';
import { spaceBadgePath } from '../../../../utils/helpers/notification-routing';
import { translateDescription } from '../../../../utils/helpers/translate-notification';

function authorName(notification: NotificationType): string {
  const { firstname, lastname } = notification.author ?? {};
  return [firstname, lastname?.trim().split(/\s+/)[0]].filter(Boolean).join(' ');
}

function Chip({ children }: { children: string }) {
  return (
    <span className="max-w-[140px] truncate rounded-xsmall border border-primaryBorder px-1.5 py-px text-xs text-secondaryText">
      {children}
    </span>
  );
}

export interface NotificationRowProps {
  notification: NotificationType;
  onOpen: (notification: NotificationType) => void;
  /** Present when the signed-in user may still answer the event invitation. */
  onAnswer?: (notification: NotificationType, answer: 'accepted' | 'rejected') => void;
}

/** One notification: who, what (as text), when, and what it is about. */
export function NotificationRow({
  notification,
  onOpen,
  onAnswer,
}: NotificationRowProps): JSX.Element {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { author, project, task, file, doc, event } = notification;
  const spacePath = spaceBadgePath(notification);
  const open = () => onOpen(notification);
  const onKeyDown = (e: KeyboardEvent) => {
    if (e.target !== e.currentTarget || (e.key !== 'Enter' && e.key !== ' ')) return;
    e.preventDefault();
    open();
  };
  // Buttons inside the row act on their own, without also opening the row.
  const own = (action: () => void) => (e: MouseEvent) => {
    e.stopPropagation();
    action();
  };
  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="notification-row"
      data-opened={notification.marked ? 'true' : 'false'}
      onClick={open}
      onKeyDown={onKeyDown}
      className={cn(
        'relative flex cursor-pointer gap-2.5 border-b border-primaryBorder px-4 py-3 text-left last:border-b-0 hover:bg-primary-hover',
        notification.type === 'EventCreated' && 'bg-blue/10',
      )}
    >
      <Avatar size="small" variant="primary" className="mt-0.5 shrink-0">
        {author?.profileImg ? <Avatar.Image src={author.profileImg} alt="" /> : null}
        <Avatar.Fallback delayMs={600} className="bg-primary-hover text-xs">
          {(author?.firstname?.[0] ?? 'U').toUpperCase()}
        </Avatar.Fallback>
      </Avatar>
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <p className="break-words text-sm text-primaryText">
          <span className="font-semibold">{authorName(notification)}</span>{' '}
          <span data-testid="notification-description">
            {translateDescription(notification.description, t)}
          </span>
        </p>
        <div className="flex flex-wrap items-center gap-1.5">
          <span className="text-xs text-tertiaryText">
            {notification.createdAt ? timeDiff(notification.createdAt, t) : null}
          </span>
          {spacePath && project?.name ? (
            <button
              type="button"
              data-testid="notification-space"
              className="max-w-[140px] truncate rounded-xsmall bg-primary-hover px-1.5 py-px text-xs font-medium text-primaryText hover:underline"
              onClick={own(() => void navigate(spacePath))}
            >
              {project.name}
            </button>
          ) : null}
          {task?.name ? <Chip>{task.name}</Chip> : null}
          {file?.name ? <Chip>{file.name}</Chip> : null}
          {doc ? <Chip>{doc.title || t('general.untitled')}</Chip> : null}
          {event ? <Chip>{event.title || t('general.untitled')}</Chip> : null}
        </div>
        {onAnswer ? (
          <div className="mt-1 flex gap-2">
            <Button size="small" onClick={own(() => onAnswer(notification, 'accepted'))}>
              {t('events.accept')}
            </Button>
            <Button
              size="small"
              variant="secondary"
              onClick={own(() => onAnswer(notification, 'rejected'))}
            >
              {t('events.reject')}
            </Button>
          </div>
        ) : null}
      </div>
      {notification.marked ? null : (
        <span
          data-testid="notification-new"
          aria-hidden
          className="mt-1.5 size-2 shrink-0 rounded-full bg-blue"
        />
      )}
    </div>
  );
}
