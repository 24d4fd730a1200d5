import { startTransition, useEffect, useRef } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Icon, hvMuLogo } from '../../prismel/components/Icons';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { useSetSlidebar } from '../../hooks/general/use-set-slidebar';
import { useDashboardStore } from '../stores/use-dashboard-store';

/**
 * Shows the notices that the service's sign-in and calendar redirects leave in the query
 * (`error`, `calendar`), once, when the dashboard mounts; then drops the query.
 */
export function useQueryNotices(): void {
  const { showToast } = useDialog();
  const navigate = useNavigate();
  const { pathname, search } = useLocation();
  const setSlidebar = useSetSlidebar();
  const setModal = useDashboardStore((s) => s.setModal);
  const handled = useRef(false);

  useEffect(() => {
    // Once per mount: StrictMode's second run must not show the notices twice.
    if (handled.current) return;
    handled.current = true;
    const query = new URLSearchParams(search);
    const error = query.get('error');
    const calendar = query.has('calendar');
    if (error === null && !calendar) return;
    const icon = <Icon icon={hvMuLogo} size="small" />;
    startTransition(() => {
      if (error !== null) {
        showToast({ variant: 'error', icon, title: 'Error: ', description: error });
      }
      if (calendar) {
        showToast({
          variant: 'info',
          icon,
          title: 'Calendar',
          description: ' synced with success',
        });
        setSlidebar('calendar');
        setModal('syncCalendar');
      }
      void navigate(pathname, { replace: true });
    });
  }, [search, pathname, navigate, showToast, setSlidebar, setModal]);
}
