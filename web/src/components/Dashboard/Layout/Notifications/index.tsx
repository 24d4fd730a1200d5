import { type JSX, type UIEvent, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useEventUpdate } from '../../../../hooks/events/use-event-update';
import { NOTIFICATIONS_PAGE, useNotifications } from '../../../../hooks/use-notification';
import { useNotificationClick } from '../../../../hooks/use-notification-click';
import { useParams } from '../../../../hooks/use-params';
import { useUnreadRecount } from '../../../../hooks/use-unread-recount';
import { useCurrentUser } from '../../../../hooks/users/use-current-user';
import type { NotificationType } from '../../../../js/types';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Icon, hvBiBellMono, hvSpinner } from '../../../../prismel/components/Icons';
import { Popover } from '../../../../prismel/components/Popover';
import { dispatchToast } from '../../../../prismel/utils/toast';
import { canAnswerEvent } from '../../../../utils/helpers/notification-routing';
import { NotificationRow } from './NotificationRow';
import { toTime } from '../../../../utils/helpers/date-helpers';

/** How close to the list's bottom a scroll asks for the next page, in pixels. */
const LOAD_MORE_MARGIN = 20;

/** A count as the bell shows it: above 19 it is "+20". */
export function countLabel(count: number): string {
  return count > 19 ? '+20' : String(count);
}

function newestFirst(list: NotificationType[]): NotificationType[] {
  const time = (n: NotificationType) => {
    const at = toTime(n.createdAt);
    return Number.isNaN(at) ? 0 : at;
  };
  return [...list].sort((a, b) => time(b) - time(a));
}

/** The top bar's bell: the unread badge and the popover of the user's notifications. */
export function Notifications(): JSX.Element {
  const { t } = useTranslation();
  const { chatid } = useParams();
  const { user } = useCurrentUser('cache-first');
  const { loading, error, notifications, fetchMore, readNotifications, markNotification } =
    useNotifications();
  const { recountNow } = useUnreadRecount(chatid);
  const { ediEvent } = useEventUpdate();
  const openNotification = useNotificationClick(markNotification);
  const [open, setOpen] = useState(false);
  const [loadingMore, setLoadingMore] = useState(false);
  const [ended, setEnded] = useState(false);
  // The state above changes only after a render; two scroll events in a row both see it
  // unchanged, so the in-flight guard is a ref.
  const fetching = useRef(false);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const sorted = useMemo(() => newestFirst(notifications), [notifications]);
  const unread = notifications.filter((n) => n.read !== true).length;
  const unopened = notifications.filter((n) => n.marked !== true).length;
  const name = t('general.notification_plural');

  useEffect(() => {
    if (!error) return;
    dispatchToast({
      variant: 'error',
      title: t('toasts.error_loading', { name }),
      description: error.message || t('toasts.unknown_error'),
    });
  }, [error, name, t]);

  const onOpenChange = (next: boolean) => {
    setOpen(next);
    if (!next) return;
    readNotifications()
      .then(() => setTimeout(recountNow, 0))
      .catch((cause: unknown) => console.error('Marking the notifications read failed', cause));
  };

  const loadMore = useCallback(() => {
    if (fetching.current || ended) return;
    fetching.current = true;
    setLoadingMore(true);
    fetchMore({ variables: { ...NOTIFICATIONS_PAGE, after: notifications.length } })
      .then((result) => {
        const page = (result.data?.getNotifications ?? []) as unknown[];
        if (page.length === 0 && mounted.current) setEnded(true);
      })
      .catch((cause: unknown) => console.error('Loading more notifications failed', cause))
      .finally(() => {
        fetching.current = false;
        if (mounted.current) setLoadingMore(false);
      });
  }, [ended, fetchMore, notifications.length]);

  const onScroll = (e: UIEvent<HTMLDivElement>) => {
    const list = e.currentTarget;
    if (list.scrollHeight - list.scrollTop - list.clientHeight <= LOAD_MORE_MARGIN) loadMore();
  };

  const answer = (notification: NotificationType, choice: 'accepted' | 'rejected') => {
    const event = notification.event;
    if (!event?.id || !user?.id) return;
    // Only the user's own answer: the service keeps everyone else's as it has them.
    void ediEvent({ id: event.id, [choice]: [user.id] }).then(({ ok }) => {
      if (!ok) return;
      const text = choice === 'accepted' ? 'toasts.event_accepted' : 'toasts.event_rejected';
      dispatchToast({ variant: 'success', title: `${t(text)}${event.title ?? ''}` });
    });
  };

  return (
    <Popover open={open} onOpenChange={onOpenChange}>
      <span className="relative inline-flex">
        <Popover.Trigger>
          <ButtonIcon
            variant="ghost"
            size="small"
            data-testid="notifications-bell"
            aria-label={name}
            isActive={open}
            icon={<Icon icon={hvBiBellMono} size="small" />}
          />
        </Popover.Trigger>
        {unread > 0 ? (
          <span
            data-testid="notifications-badge"
            className="pointer-events-none absolute -right-1 -top-1 flex h-4 min-w-4 items-center justify-center rounded-full bg-red px-1 text-[10px] font-semibold leading-none text-white"
          >
            {countLabel(unread)}
          </span>
        ) : null}
      </span>
      <Popover.Content
        align="end"
        sideOffset={6}
        data-testid="notifications-popover"
        className="w-[380px] overflow-hidden"
      >
        <div className="flex items-center gap-2 border-b border-primaryBorder px-4 py-3">
          <h2 className="text-md font-semibold text-primaryText">{name}</h2>
          {unopened > 0 ? (
            <span
              data-testid="notifications-unopened"
              className="rounded-full bg-blue px-1.5 py-px text-xs font-semibold text-white"
            >
              {countLabel(unopened)}
            </span>
          ) : null}
        </div>
        <div
          data-testid="notifications-list"
          className="max-h-[400px] overflow-y-auto"
          onScroll={onScroll}
        >
          {loading && notifications.length === 0 ? (
            <div className="flex justify-center py-8" data-testid="notifications-loading">
              <Icon icon={hvSpinner} animate="spin" size="large" />
            </div>
          ) : sorted.length === 0 ? (
            <div className="flex flex-col items-center gap-3 px-6 py-10 text-center">
              <img src="/images/collages/EmptyNotifications.svg" alt="" width={80} height={80} />
              <p className="text-sm text-secondaryText">{t('messages.empty-state-v3', { name })}</p>
            </div>
          ) : (
            sorted.map((notification) => (
              <NotificationRow
                key={notification.id}
                notification={notification}
                onOpen={openNotification}
                onAnswer={canAnswerEvent(notification, user?.id) ? answer : undefined}
              />
            ))
          )}
          {loadingMore ? (
            <div className="flex justify-center py-2" data-testid="notifications-more">
              <Icon icon={hvSpinner} animate="spin" size="small" />
            </div>
          ) : null}
        </div>
      </Popover.Content>
    </Popover>
  );
}

export default Notifications;
