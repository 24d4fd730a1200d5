import { useEffect } from 'react';
import { NavigationType, useLocation, useNavigate, useNavigationType } from 'react-router';
import { ButtonIcon } from '../../../prismel/components/ButtonIcon';
import { Icon, hvChrevronLeft, hvChrevronRight } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';

// Local stand-in for the shared back/forward hook until it lands in hooks/general; same
// contract: the router numbers its entries, the furthest index reached bounds "forward".
let furthest = 0;
function useHistoryNavigation() {
  useLocation();
  const type = useNavigationType();
  const navigate = useNavigate();
  const idx = (window.history.state as { idx?: unknown } | null)?.idx;
  const index = typeof idx === 'number' ? idx : 0;
  const mark = type === NavigationType.Push ? index : Math.max(furthest, index);
  useEffect(() => {
    furthest = mark;
  }, [mark]);
  return {
    canGoBack: index > 0,
    canGoForward: index < mark,
    goBack: () => void navigate(-1),
    goForward: () => void navigate(1),
  };
}

/** Back and forward through the folders and lists visited; hidden when neither leads anywhere. */
export function HistoryButtons() {
  const { canGoBack, canGoForward, goBack, goForward } = useHistoryNavigation();
  if (!canGoBack && !canGoForward) return null;
  return (
    <div className="flex items-center">
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label="Back"
        disabled={!canGoBack}
        className={cn(!canGoBack && 'opacity-30')}
        icon={<Icon icon={hvChrevronLeft} color="secondaryText" />}
        onClick={goBack}
      />
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label="Forward"
        disabled={!canGoForward}
        className={cn(!canGoForward && 'opacity-30')}
        icon={<Icon icon={hvChrevronRight} color="secondaryText" />}
        onClick={goForward}
      />
    </div>
  );
}
