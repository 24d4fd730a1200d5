import { useTranslation } from 'react-i18next';
import { Icon, hvLayoutGrid, hvLayoutList } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import { useMenuParts } from './menu-parts';
import type { DisplayRowProps } from './types';

/** List or board. */
export function ViewToggle({ filters, handleFilter }: Omit<DisplayRowProps, 'type'>) {
  const { t } = useTranslation();
  const M = useMenuParts();
  const choices = [
    { grid: false, label: t('general.list', 'List'), icon: hvLayoutList },
    { grid: true, label: t('taskmanagement.board', 'Board'), icon: hvLayoutGrid },
  ];
  return (
    <div className="flex gap-1 p-1">
      {choices.map((choice) => (
        <M.Item
          key={choice.label}
          aria-pressed={filters.grid === choice.grid}
          onSelect={() => handleFilter({ ...filters, grid: choice.grid })}
          className={cn(
            'flex-1 justify-center rounded-small border border-transparent',
            filters.grid === choice.grid && 'border-blue bg-selected font-semibold',
          )}
        >
          <Icon icon={choice.icon} size="small" />
          {choice.label}
        </M.Item>
      ))}
    </div>
  );
}
