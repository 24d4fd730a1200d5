import { useTranslation } from 'react-i18next';
import { useTaskStateCreate } from '../../../../../hooks/states/use-task-state-create';
import type { FilterType } from '../../../../../js/types';
import { Button } from '../../../../../prismel/components/Button';
import { Icon, hvPlus } from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';

export interface QuickSectionProps {
  filters: Pick<FilterType, 'group' | 'grid'>;
}

/** The tile after the last column that adds a section; only when grouping by section. */
export function QuickSection({ filters }: QuickSectionProps) {
  const { t } = useTranslation();
  const { addSection } = useTaskStateCreate();
  if ((filters.group ?? 'section') !== 'section') return null;
  return (
    <div
      data-testid="quick-section"
      className={cn(
        'shrink-0 rounded-lg bg-secondary p-1',
        filters.grid ? 'w-[270px] self-start' : 'w-full',
      )}
    >
      <Button
        variant="ghost"
        size="small"
        className="w-full justify-start"
        startAdornment={<Icon icon={hvPlus} size="small" color="secondaryText" />}
        onClick={addSection}
      >
        {t('general.newsection', 'New Section')}
      </Button>
    </div>
  );
}

export default QuickSection;
