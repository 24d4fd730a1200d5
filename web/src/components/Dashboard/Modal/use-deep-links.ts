import { useEffect } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { useDashboardStore } from '../../stores/use-dashboard-store';

/**
 * Opens what a shared link names: `t` a task, else `f` a file in the gallery. The query is then
 * dropped by replacing the history entry, so Back does not open the same thing again.
 */
export function useDeepLinks(): void {
  const { pathname, search } = useLocation();
  const navigate = useNavigate();
  const modalType = useDashboardStore((s) => s.modal?.type);
  const setModal = useDashboardStore((s) => s.setModal);
  const setGallery = useDashboardStore((s) => s.setGallery);
  const query = new URLSearchParams(search);
  const taskId = query.get('t');
  const fileId = query.get('f');

  useEffect(() => {
    if (taskId) {
      // A link to a task while a task is open waits in the address until that dialog closes.
      // Its file parameter waits with it: opening the task re-runs this before the address has
      // changed, and must not open the gallery as well.
      if (modalType === 'task') return;
      setModal('task', { id: taskId });
      void navigate(pathname, { replace: true });
      return;
    }
    if (fileId) {
      setGallery(fileId);
      void navigate(pathname, { replace: true });
    }
  }, [taskId, fileId, modalType, pathname, navigate, setModal, setGallery]);
}
