import { useTranslation } from 'react-i18next';
import { Icon, hvArrowDown, hvArrowUp, hvClose, hvFilter } from '../../../prismel/components/Icons';
import type { DisplayChip } from '../../../utils/helpers/display-menu';
import type { FilterType } from '../../../utils/helpers/display-settings';

/** The settings that are not at rest, each with a cross that resets it. */
export function DisplayChips({
  chips,
  filters,
  handleFilter,
}: {
  chips: readonly DisplayChip[];
  filters: FilterType;
  handleFilter: (filters: FilterType) => void;
}) {
  const { t } = useTranslation();
  return chips.map((chip) => (
    <span
      key={chip.kind}
      data-chip={chip.kind}
      className="flex h-7 items-center gap-1 rounded-full bg-secondary px-2 text-xs font-medium text-primaryText"
    >
      {chip.kind === 'order' ? (
        <button
          type="button"
          aria-label={filters.asc ? 'Ascending' : 'Descending'}
          className="flex"
          onClick={() => handleFilter({ ...filters, asc: !filters.asc })}
        >
          <Icon icon={filters.asc ? hvArrowUp : hvArrowDown} size="xsmall" />
        </button>
      ) : null}
      {chip.kind === 'filter' ? <Icon icon={hvFilter} size="xsmall" /> : null}
      <span className="max-w-40 truncate">{chip.label}</span>
      <button
        type="button"
        aria-label={`${t('general.remove', 'Remove')} ${chip.label}`}
        className="flex"
        onClick={() => handleFilter({ ...filters, ...chip.reset })}
      >
        <Icon icon={hvClose} size="xsmall" color="tertiaryText" />
      </button>
    </span>
  ));
}
