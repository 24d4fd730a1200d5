import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import { useWidthStep } from '../../../../../hooks/general/use-width-step';
import { ROW_BREAKPOINTS } from '../Task';

/**
 * The captions over a list section's rows. They take the room of a row and the widths of its
 * fields, and appear at the same widths as those fields do, so that each stands over its own.
 */
export function ColumnCaptions({ allSpaces }: { allSpaces: boolean }) {
  const { t } = useLightTranslation();
  const { ref, step } = useWidthStep<HTMLDivElement>(ROW_BREAKPOINTS);
  return (
    <div
      ref={ref}
      data-testid="column-captions"
      className="flex h-6 shrink-0 items-center gap-2 pl-10 pr-2 text-xs text-tertiaryText"
    >
      <span className="min-w-0 flex-1" />
      {allSpaces && step >= 1 ? (
        <span className="w-[120px] shrink-0 truncate px-1">{t('general.space', 'Space')}</span>
      ) : null}
      {step >= 2 ? (
        <span className="w-[80px] shrink-0 truncate text-right">
          {t('taskmanagement.assignees', 'Assignees')}
        </span>
      ) : null}
      {step >= 3 ? (
        <span className="w-[40px] shrink-0 whitespace-nowrap text-center">
          {t('taskmanagement.priority', 'Priority')}
        </span>
      ) : null}
      {step >= 4 ? (
        <span className="w-[100px] shrink-0 truncate">
          {t('taskmanagement.duedate', 'Due Date')}
        </span>
      ) : null}
      {/* Where a row keeps its complete control and its menu button. */}
      <span className="w-12 shrink-0" />
    </div>
  );
}
