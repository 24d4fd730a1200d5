import { useCallback } from 'react';
import { useApolloClient } from '@apollo/client';
import { useLocation, useNavigate } from 'react-router';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { SearchType } from '../../js/types';
import { findDocInCacheOrNot } from '../../utils/cache-utils/find-utils';
import { docPath, searchHitAction } from '../../utils/helpers/search-hit';
import { openWindow } from '../../utils/helpers/open-window';
import { authSettings } from '../../utils/startup/config';

/**
 * Opens a search hit where it lives. The search dialog closes first: the task dialog that a
 * task hit opens takes the same slot, and closing afterwards would close it again.
 */
export function useSearchHitOpen(): (hit: SearchType) => void {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  return useCallback(
    (hit: SearchType) => {
      const store = useDashboardStore.getState();
      store.setModal();
      const action = searchHitAction(hit, {
        origin: window.location.origin,
        serviceDomain: authSettings.serviceDomain,
      });
      switch (action.kind) {
        case 'chat':
        case 'navigate':
          void navigate(action.to);
          return;
        case 'task':
          void navigate({ pathname, search: `?t=${encodeURIComponent(action.id)}` });
          return;
        case 'file':
          store.setGallery(action.id);
          return;
        case 'external':
          openWindow({ url: action.url, features: 'noopener,noreferrer' });
          return;
        case 'doc':
          void findDocInCacheOrNot(client, action.docId, false).then((doc) => {
            const project = action.project ?? doc?.project?.id;
            if (project) void navigate(docPath(project, action.docId, doc?.folder?.id));
          });
          return;
        case 'none':
          return;
      }
    },
    [client, navigate, pathname],
  );
}
