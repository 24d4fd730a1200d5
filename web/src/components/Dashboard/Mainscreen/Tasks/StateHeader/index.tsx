import { type HTMLAttributes, memo } from 'react';
import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import type { FilterType, StateType } from '../../../../../js/types';
import { ButtonIcon } from '../../../../../prismel/components/ButtonIcon';
import { LazyMenus } from '../../../../../prismel/components/DropdownMenu';
import {
  Icon,
  hvChrevronDown,
  hvChrevronRight,
  hvEllipsis,
  hvPlus,
} from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';
import { StateIcon, StateIconMenu } from '../../../../basics/StateIcon';
import { StateMenu } from '../../../../basics/menus/StateMenu';
import { columnTitle } from './column-title';

export { columnTitle, emptyStateImage } from './column-title';

export interface StateHeaderProps extends HTMLAttributes<HTMLDivElement> {
  state: StateType;
  filters: Pick<FilterType, 'group' | 'grid'> & Partial<FilterType>;
  /** How many tasks the column shows; none while that is not known yet. */
  count?: number;
  /** In all spaces the overdue column says how far back it reaches. */
  allSpaces?: boolean;
  /** The list's section chevron: open or closed; none on the board. */
  open?: boolean;
  onToggle?: () => void;
  /** Opens the column's quick add (board columns of the section grouping). */
  onAdd?: () => void;
}

/**
 * The "..." that opens a column's menu, in its header and on its collapsed strip; not drawn
 * again when only the header's count changes.
 */
export const ColumnMenuButton = memo(function ColumnMenuButton({
  state,
  filters,
  tag,
}: Pick<StateHeaderProps, 'state' | 'filters'> & { tag: string }) {
  const { t } = useLightTranslation();
  return (
    <StateMenu state={state} filters={filters} tag={tag}>
      <ButtonIcon
        variant="ghost"
        size="xsmall"
        shadow={false}
        aria-label={t('general.more', 'More')}
        icon={<Icon icon={hvEllipsis} size="small" />}
      />
    </StateMenu>
  );
});

/**
 * A column's header: icon, title, count and the column menu. Its column draws again on every
 * move of a drag; the header only when its own props change.
 */
export const StateHeader = memo(function StateHeader({
  state,
  filters,
  count,
  allSpaces = false,
  open,
  onToggle,
  onAdd,
  className,
  ...rest
}: StateHeaderProps) {
  const { t } = useLightTranslation();
  const sections = (filters.group ?? 'section') === 'section';
  const title = columnTitle(state.value, allSpaces, t);
  const tag = `text-dashboard-${state.id}`;
  // A board draws a header per column, and their menus are seldom opened.
  return (
    <LazyMenus>
      <StateMenu menu="context" state={state} filters={filters} tag={tag}>
        <div
          {...rest}
          data-testid="state-header"
          className={cn('flex h-9 min-w-0 items-center gap-1.5 px-2', className)}
        >
          {onToggle && (
            <ButtonIcon
              variant="ghost"
              size="xsmall"
              shadow={false}
              aria-label={open ? 'Close section' : 'Open section'}
              aria-expanded={open}
              onClick={onToggle}
              icon={<Icon icon={open ? hvChrevronDown : hvChrevronRight} size="small" />}
            />
          )}
          {sections && filters.grid ? (
            <StateIconMenu state={state} group="section" />
          ) : (
            <StateIcon icon={state.icon} size={16} />
          )}
          <span
            id={tag}
            title={title}
            className="min-w-0 truncate text-sm font-medium text-primaryText"
          >
            {title}
          </span>
          <span data-testid="state-count" className="text-xs text-secondaryText">
            {count}
          </span>
          {sections && (
            <span className="ml-auto flex items-center">
              {onAdd && filters.grid && (
                <ButtonIcon
                  variant="ghost"
                  size="xsmall"
                  shadow={false}
                  aria-label={t('general.createquicktask', 'Quick Task')}
                  onClick={onAdd}
                  icon={<Icon icon={hvPlus} size="small" />}
                />
              )}
              <ColumnMenuButton state={state} filters={filters} tag={tag} />
            </span>
          )}
        </div>
      </StateMenu>
    </LazyMenus>
  );
});

export default StateHeader;
