import { useCallback } from 'react';
import { useChatStore } from '../../components/stores/use-chat-store';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';

/**
 * Shows a side panel in the chat's place (`slidebar` given) or hides it. A panel takes the
 * chat's place thread included, so opening one first closes the chat store's open thread; the
 * two stores stay unaware of each other.
 */
export function useSetSlidebar(): (slidebar?: 'calendar') => void {
  const setSlidebar = useDashboardStore((s) => s.setSlidebar);
  const setActiveThread = useChatStore((s) => s.setActiveThread);
  return useCallback(
    (slidebar?: 'calendar') => {
      if (slidebar) setActiveThread(undefined);
      setSlidebar(slidebar);
    },
    [setSlidebar, setActiveThread],
  );
}
