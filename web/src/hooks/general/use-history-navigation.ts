import { useEffect, useState } from 'react';
import { NavigationType, useLocation, useNavigate, useNavigationType } from 'react-router';

export interface HistoryNavigation {
  canGoBack: boolean;
  canGoForward: boolean;
  goBack: () => void;
  goForward: () => void;
}

/**
 * The furthest history index reached: a new entry cuts off whatever lay ahead of it, any
 * other move only raises the mark.
 */
export function nextHistoryMark(mark: number, index: number, type: NavigationType): number {
  return type === NavigationType.Push ? index : Math.max(mark, index);
}

// The mark lasts as long as the page stays loaded, across the screens that use it.
const page = { furthest: 0 };

function historyIndex(): number {
  const state: unknown = window.history.state;
  const idx = (state as { idx?: unknown } | null)?.idx;
  return typeof idx === 'number' ? idx : 0;
}

/** Back and forward through the router's history, as the folder browsers offer it. */
export function useHistoryNavigation(): HistoryNavigation {
  const location = useLocation();
  const type = useNavigationType();
  const navigate = useNavigate();
  const index = historyIndex();
  const [seen, setSeen] = useState(() => ({
    key: location.key,
    mark: nextHistoryMark(page.furthest, index, type),
  }));
  let mark = seen.mark;
  if (seen.key !== location.key) {
    mark = nextHistoryMark(seen.mark, index, type);
    setSeen({ key: location.key, mark });
  }

  useEffect(() => {
    page.furthest = seen.mark;
  }, [seen.mark]);

  return {
    canGoBack: index > 0,
    canGoForward: index < mark,
    goBack: () => void navigate(-1),
    goForward: () => void navigate(1),
  };
}
