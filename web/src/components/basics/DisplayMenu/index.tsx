import { useMemo, useState, type ReactElement } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useFilterOptions } from '../../../hooks/general/use-filter-options';
import { useTagData } from '../../../hooks/tags/use-tag-data';
import { useParams } from '../../../hooks/use-params';
import { ContextMenu } from '../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../prismel/components/DropdownMenu';
import {
  type DisplayMenuKind,
  displayChips,
  displayMenuRows,
  listPath,
  opensMenu,
} from '../../../utils/helpers/display-menu';
import type { FilterType } from '../../../utils/helpers/display-settings';
import { CompletedTasks } from './CompletedTasks';
import { DisplayChips } from './DisplayChips';
import { FilterMenu } from './FilterMenu';
import { GroupMenu } from './GroupMenu';
import { CONTEXT_PARTS, DROPDOWN_PARTS, MenuPartsContext } from './menu-parts';
import { OrderMenu } from './OrderMenu';
import { ResetFilters } from './ResetFilters';
import { ViewToggle } from './ViewToggle';

export { CompletedTasks, DisplayChips, FilterMenu, GroupMenu, OrderMenu, ResetFilters, ViewToggle };
export { TagsFilter } from './TagsFilter';

export interface DisplayMenuProps {
  /** Opened by a right click on the trigger, or as a dropdown below it. */
  menu?: 'context' | 'dropdown';
  type: DisplayMenuKind;
  filters: FilterType;
  defaultFilters: FilterType;
  handleFilter: (filters: FilterType) => void;
  /** The trigger. */
  children: ReactElement;
}

const WORDS: Record<DisplayMenuKind, string> = {
  task: 'tasks',
  file: 'files',
  doc: 'docs',
  folder: 'docs',
};

/** The list's display settings, with the active ones as chips before the trigger. */
export function DisplayMenu({
  menu = 'dropdown',
  type,
  filters,
  defaultFilters,
  handleFilter,
  children,
}: DisplayMenuProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { project: spaceId, category } = useParams();
  const [open, setOpen] = useState(false);
  const listKind = type === 'folder' ? 'doc' : type;
  // Names are needed only in the open menu and for a filter chip.
  const options = useFilterOptions({
    type: listKind,
    skipLists: !open && filters.filter === 'all',
  });
  const wantsTags = type === 'task' && (!category || category === 'tasks');
  const { spaceTags } = useTagData({ projectId: spaceId, skip: !wantsTags || !open });
  const chips = useMemo(() => displayChips(filters, type, options), [filters, type, options]);
  const apply = (next: FilterType) => {
    setOpen(false);
    handleFilter(next);
  };

  if (!opensMenu(category)) {
    return (
      <button
        type="button"
        className="flex h-8 items-center rounded-small px-2 text-sm font-medium text-primaryText hover:bg-secondary"
        onClick={() => void navigate(listPath(type, spaceId))}
      >
        {t('general.viewall', 'View {{name}}', { name: t(`categories.${WORDS[type]}`) })}
      </button>
    );
  }

  const rows = displayMenuRows(type, { spaceId, category });
  const row = { type, filters, handleFilter: apply };
  const body = (
    <div className="flex flex-col gap-0.5">
      {rows.map((name) => {
        switch (name) {
          case 'view':
            return <ViewToggle key={name} {...row} />;
          case 'filter':
            return <FilterMenu key={name} {...row} options={options} tags={spaceTags} />;
          case 'group':
            return <GroupMenu key={name} {...row} />;
          case 'order':
            return <OrderMenu key={name} {...row} />;
          case 'completed':
            return <CompletedTasks key={name} {...row} />;
          case 'reset':
            return <ResetFilters key={name} defaultFilters={defaultFilters} handleFilter={apply} />;
        }
      })}
    </div>
  );
  const contentClass = 'w-[340px] max-h-[520px]';

  return (
    <div className="flex items-center gap-1">
      <DisplayChips chips={chips} filters={filters} handleFilter={handleFilter} />
      {menu === 'context' ? (
        <MenuPartsContext.Provider value={CONTEXT_PARTS}>
          <ContextMenu onOpenChange={setOpen}>
            <ContextMenu.Trigger>{children}</ContextMenu.Trigger>
            <ContextMenu.Content className={contentClass}>{body}</ContextMenu.Content>
          </ContextMenu>
        </MenuPartsContext.Provider>
      ) : (
        <MenuPartsContext.Provider value={DROPDOWN_PARTS}>
          <DropdownMenu open={open} onOpenChange={setOpen}>
            <DropdownMenu.Trigger>{children}</DropdownMenu.Trigger>
            <DropdownMenu.Content position="bottom" align="end" className={contentClass}>
              {body}
            </DropdownMenu.Content>
          </DropdownMenu>
        </MenuPartsContext.Provider>
      )}
    </div>
  );
}

export default DisplayMenu;
