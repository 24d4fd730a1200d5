import { ButtonIcon } from '../../../prismel/components/ButtonIcon';
import { Icon, hvChrevronLeft, hvChrevronRight } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import { useHistoryNavigation } from '../../../hooks/general/use-history-navigation';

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
