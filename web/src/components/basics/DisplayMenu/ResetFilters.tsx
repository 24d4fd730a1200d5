import { useTranslation } from 'react-i18next';
import type { FilterType } from '../../../utils/helpers/display-settings';
import { useMenuParts } from './menu-parts';

/** Back to the defaults of this space and list kind. */
export function ResetFilters({
  defaultFilters,
  handleFilter,
}: {
  defaultFilters: FilterType;
  handleFilter: (filters: FilterType) => void;
}) {
  const { t } = useTranslation();
  const M = useMenuParts();
  return (
    <M.Item className="justify-center font-medium" onSelect={() => handleFilter(defaultFilters)}>
      {t('general.reset', 'Reset')}
    </M.Item>
  );
}
