import type { JSX } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation } from 'react-router';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Icon, hvBiCalendar, hvSearch, hvSmartphone } from '../../../../prismel/components/Icons';
import { useCurrentUser } from '../../../../hooks/users/use-current-user';
import { useSetSlidebar } from '../../../../hooks/general/use-set-slidebar';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { Notifications } from '../Notifications';
import { isSlidebarOpen } from '../SlideBar/is-slidebar-open';
import { Hint } from './Hint';
import { Navigation } from './Navigation';
import { Settings } from './Settings';

/** The bar across the content column: breadcrumb, search, app download, agenda and user menu. */
export function TopBar(): JSX.Element {
  const { t } = useTranslation();
  const { user } = useCurrentUser('cache-first');
  const setModal = useDashboardStore((s) => s.setModal);
  const slidebar = useDashboardStore((s) => s.slidebar);
  const chatId = useDashboardStore((s) => s.chatId);
  const setSlidebar = useSetSlidebar();
  const { pathname } = useLocation();
  return (
    <header
      data-testid="topbar"
      className="flex h-12 shrink-0 items-center gap-3 border-b border-primaryBorder px-4"
    >
      <div className="flex min-w-0 flex-1 items-center">
        <Navigation />
      </div>
      <button
        type="button"
        data-testid="topbar-search"
        className="flex h-8 w-full max-w-[320px] items-center gap-2 rounded-small border border-primaryBorder px-2 text-sm text-secondaryText hover:bg-primary-hover"
        onClick={() => setModal('search')}
      >
        <Icon icon={hvSearch} size="small" color="secondaryText" />
        {t('taskmanagement.search')}
      </button>
      <div className="flex flex-1 items-center justify-end gap-1">
        {user?.deviceId ? null : (
          <Hint label={t('phone.title')}>
            <ButtonIcon
              variant="ghost"
              size="small"
              aria-label={t('phone.title')}
              icon={<Icon icon={hvSmartphone} size="small" />}
              onClick={() => setModal('phone')}
            />
          </Hint>
        )}
        <Hint label={t('general.calendar')}>
          <ButtonIcon
            variant="ghost"
            size="small"
            aria-label={t('general.calendar')}
            aria-pressed={slidebar === 'calendar'}
            // Lit while the panel shows anything, a chat included.
            isActive={isSlidebarOpen(slidebar, chatId, pathname)}
            icon={<Icon icon={hvBiCalendar} size="small" />}
            onClick={() => setSlidebar(slidebar === 'calendar' ? undefined : 'calendar')}
          />
        </Hint>
        <Notifications />
        <Settings user={user} />
      </div>
    </header>
  );
}

export default TopBar;
