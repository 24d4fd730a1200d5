import { useTranslation } from 'react-i18next';
import { cn } from '../../../prismel/utils/cn';
import { COMPLETED_CHOICES } from '../../../utils/helpers/display-menu';
import type { CompletedWindow } from '../../../utils/helpers/display-settings';
import { Caption } from './Caption';
import { useMenuParts } from './menu-parts';
import type { DisplayRowProps } from './types';

const WINDOW_TEXT: Record<CompletedWindow, readonly [string, string]> = {
  all: ['general.all', 'All'],
  day: ['general.yesterday', 'Yesterday'],
  week: ['general.lastweek', 'Last Week'],
  month: ['general.lastmonth', 'Last Month'],
};

/** How long completed tasks stay in the lists. */
export function CompletedTasks({ filters, handleFilter }: Omit<DisplayRowProps, 'type'>) {
  const { t } = useTranslation();
  const M = useMenuParts();
  return (
    <M.Sub>
      <M.SubTrigger>
        <Caption>{t('taskmanagement.completedtasks', 'Completed Tasks')}</Caption>
        <span className="text-sm">{t(...WINDOW_TEXT[filters.completed])}</span>
      </M.SubTrigger>
      <M.SubContent>
        {COMPLETED_CHOICES.map((choice) => (
          <M.Item
            key={choice}
            onSelect={() => handleFilter({ ...filters, completed: choice })}
            className={cn(filters.completed === choice && 'font-bold')}
          >
            {t(...WINDOW_TEXT[choice])}
          </M.Item>
        ))}
      </M.SubContent>
    </M.Sub>
  );
}
