import { useCallback } from 'react';
import { useNavigate } from 'react-router';
import { useDashboardStore } from '../../stores/use-dashboard-store';
import type { LinkTarget } from '../../../utils/helpers/internal-link';
import { openWindow } from '../../../utils/helpers/open-window';

export type FollowedTarget = Exclude<LinkTarget, { kind: 'plain' } | { kind: 'mail' }>;

/** What a click on a link or on its card's Open does. */
export function useLinkActivation(): (target: FollowedTarget) => void {
  const navigate = useNavigate();
  return useCallback(
    (target: FollowedTarget) => {
      if (target.kind === 'external') {
        openWindow({ url: target.url, features: 'noopener,noreferrer' });
        return;
      }
      const store = useDashboardStore.getState();
      const link = target.link;
      if (link?.type === 'task') store.setModal('task', { id: link.id });
      else if (link?.type === 'event') store.setModal('event', { id: link.id });
      else if (link?.type === 'file') store.setGallery(link.id);
      else void navigate(target.to);
    },
    [navigate],
  );
}
