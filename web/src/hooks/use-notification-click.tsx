import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation, useNavigate } from 'react-router';
import { useDashboardStore } from '../components/stores/use-dashboard-store';
import type { NotificationType } from '../js/types';
import { Icon, hvMuLogo, hvMuLogoGrey } from '../prismel/components/Icons';
import { dispatchToast } from '../prismel/utils/toast';
import { planNotificationClick } from '../utils/helpers/notification-routing';
import { openWindow } from '../utils/helpers/open-window';

/**
 * Opens what a notification is about, or says that it is gone, and in every case marks it
 * opened, so a row whose target was removed does not stay new forever.
 */
export function useNotificationClick(markNotification: (id: string) => unknown) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const setChat = useDashboardStore((s) => s.setChat);
  const setGallery = useDashboardStore((s) => s.setGallery);
  const setModal = useDashboardStore((s) => s.setModal);

  return useCallback(
    (notification: NotificationType) => {
      try {
        const action = planNotificationClick(notification, {
          pathname,
          origin: window.location.origin,
        });
        switch (action.kind) {
          case 'navigate':
          case 'openChat':
            void navigate(action.path);
            break;
          case 'setChat':
            setChat(action.chatId);
            break;
          case 'gallery':
            setGallery(action.fileId);
            break;
          case 'taskModal':
            setModal('task', { id: action.taskId });
            break;
          case 'eventModal':
            setModal('event', action.event);
            break;
          case 'openWindow':
            openWindow(action.options);
            break;
          case 'toast':
            dispatchToast({
              variant: 'info',
              icon: <Icon icon={action.grey ? hvMuLogoGrey : hvMuLogo} size="medium" />,
              title: t(action.title),
              description: t(action.description),
            });
            break;
          case 'none':
            break;
        }
      } finally {
        void Promise.resolve(markNotification(notification.id)).catch((error: unknown) =>
          console.error('Marking the notification opened failed', error),
        );
      }
    },
    [markNotification, navigate, pathname, setChat, setGallery, setModal, t],
  );
}
