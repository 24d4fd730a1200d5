import { useTranslation } from 'react-i18next';
import type { FilterOptions } from '../../../hooks/general/use-filter-options';
import type { Tag } from '../../../js/types';
import { cn } from '../../../prismel/utils/cn';
import { emptyKindEntry, filterKinds } from '../../../utils/helpers/display-menu';
import type { FilterOption } from '../../../utils/helpers/filter-labels';
import { Caption, ChangedDot } from './Caption';
import { useMenuParts } from './menu-parts';
import { TagsFilter } from './TagsFilter';
import type { DisplayRowProps } from './types';

export interface FilterMenuProps extends DisplayRowProps {
  options: FilterOptions;
  /** The space's tags with their colours, for the tag pills. */
  tags: readonly Tag[];
}

function kindOptions(kind: string, options: FilterOptions): readonly FilterOption[] {
  switch (kind) {
    case 'user':
      return options.members;
    case 'priority':
      return options.priorities;
    case 'list':
      return options.lists;
    case 'type':
      return options.kinds;
    case 'space':
      return options.spaces;
    default:
      return [];
  }
}

const capitalised = (value: string) => value.charAt(0).toUpperCase() + value.slice(1);

/** One filter at a time: all, or an option of one kind. */
export function FilterMenu({ type, filters, handleFilter, options, tags }: FilterMenuProps) {
  const { t } = useTranslation();
  const M = useMenuParts();
  const choose = (filter: string) => handleFilter({ ...filters, filter });
  return (
    <M.Sub>
      <M.SubTrigger>
        <Caption>{t('general.filterby', 'Filter By')}</Caption>
        <ChangedDot shown={filters.filter !== 'all'} />
        <span className="max-w-40 truncate text-sm">
          {options.getSelectedFilter(filters.filter)}
        </span>
      </M.SubTrigger>
      <M.SubContent className="max-h-[400px]">
        <M.Item
          onSelect={() => choose('all')}
          className={cn(filters.filter === 'all' && 'font-bold')}
        >
          {options.getFilterText({ value: 'all', kind: 'member' })}
        </M.Item>
        {filterKinds(type).map((kind) => {
          const entries = kindOptions(kind, options);
          const empty = emptyKindEntry(kind);
          return (
            <M.Sub key={kind}>
              <M.SubTrigger>{capitalised(kind)}</M.SubTrigger>
              <M.SubContent className="max-h-[400px] overflow-y-auto">
                {kind === 'tag' ? (
                  <TagsFilter tags={tags} onChoose={choose} />
                ) : entries.length === 0 ? (
                  <M.Item onSelect={() => choose(empty.value)}>{empty.label}</M.Item>
                ) : (
                  entries.map((option) => (
                    <M.Item
                      key={option.value}
                      onSelect={() => choose(option.value)}
                      className={cn(filters.filter === option.value && 'font-bold')}
                    >
                      {option.kind === 'member' ? (
                        <span
                          aria-hidden
                          className="flex size-5 items-center justify-center rounded-full bg-secondary text-[10px] font-semibold"
                        >
                          {(option.name ?? '?').charAt(0).toUpperCase()}
                        </span>
                      ) : null}
                      {option.kind === 'member' ? option.name : options.getFilterText(option)}
                    </M.Item>
                  ))
                )}
              </M.SubContent>
            </M.Sub>
          );
        })}
      </M.SubContent>
    </M.Sub>
  );
}
