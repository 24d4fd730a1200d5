import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { format } from 'date-fns';
import { enGB } from 'date-fns/locale';
import type { Project } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvBiCalendarMono, hvClose } from '../../../../prismel/components/Icons';
import { Popover } from '../../../../prismel/components/Popover';
import { cn } from '../../../../prismel/utils/cn';
import { SEARCH_FILTERS, type SearchFilter } from '../../../../utils/helpers/search-hit';
import { Calendar } from '../../../basics/fields/DueDate/Calendar';
import { DropdownSpaceItem, ListProjects } from '../../../basics/ListProjects';

const CHIP =
  'flex h-7 shrink-0 items-center gap-1.5 rounded-small border border-primaryBorder px-2 text-xs text-secondaryText hover:bg-secondary-hover';

function ClearButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-label={label}
      className="-mr-1 flex size-4 items-center justify-center rounded-full hover:bg-secondary"
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
    >
      <Icon icon={hvClose} size="2xsmall" />
    </button>
  );
}

function DatePicker({
  label,
  date,
  onChange,
  testId,
}: {
  label: string;
  date: Date | undefined;
  onChange: (date: Date | undefined) => void;
  testId: string;
}) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  return (
    <span className={cn(CHIP, date && 'text-primaryText')}>
      <Popover open={open} onOpenChange={setOpen}>
        <Popover.Trigger>
          <button type="button" data-testid={testId} className="flex items-center gap-1.5">
            <Icon icon={hvBiCalendarMono} size="small" color="tertiaryText" />
            {date ? format(date, 'd MMM', { locale: enGB }) : label}
          </button>
        </Popover.Trigger>
        <Popover.Content align="start" sideOffset={6} className="p-3">
          <Calendar
            selected={date}
            onSelect={(day) => {
              onChange(day);
              setOpen(false);
            }}
          />
        </Popover.Content>
      </Popover>
      {date ? (
        <ClearButton label={`${t('search.clear')} ${label}`} onClick={() => onChange(undefined)} />
      ) : null}
    </span>
  );
}

function SpacePicker({
  space,
  onChange,
}: {
  space: Project | undefined;
  onChange: (space: Project | undefined) => void;
}) {
  const { t } = useTranslation();
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <button
          type="button"
          data-testid="search-space"
          className={cn(CHIP, space && 'text-primaryText')}
        >
          {space ? (
            <Avatar size="3xsmall" variant="primary">
              {space.logo ? <Avatar.Image src={space.logo} alt="" /> : null}
              <Avatar.Fallback
                className="text-[9px] font-semibold text-white"
                style={{ backgroundColor: space.color || undefined }}
              >
                {(space.name?.[0] ?? 'P').toUpperCase()}
              </Avatar.Fallback>
            </Avatar>
          ) : null}
          <span className="max-w-[120px] truncate">{space ? space.name : t('search.project')}</span>
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content align="start" className="min-w-56">
        <ListProjects
          Item={DropdownSpaceItem}
          enableClearButton
          onClick={(chosen) => onChange(chosen ?? undefined)}
          {...(space ? { projectId: space.id } : {})}
        />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export interface SearchFilterValues {
  filter: SearchFilter;
  startDate: Date | undefined;
  endDate: Date | undefined;
  space: Project | undefined;
}

export interface SearchFiltersProps extends SearchFilterValues {
  onChange: (change: Partial<SearchFilterValues>) => void;
}

/** The kind filters, the two dates, the space and, once any is set, a way to reset them. */
export function SearchFilters({ filter, startDate, endDate, space, onChange }: SearchFiltersProps) {
  const { t } = useTranslation();
  return (
    <div className="flex w-full flex-wrap items-center gap-1.5 border-b border-primaryBorder px-4 py-2">
      <div
        role="group"
        aria-label={t('taskmanagement.search')}
        className="flex items-center gap-0.5"
      >
        {SEARCH_FILTERS.map(({ value, label }) => (
          <button
            key={value}
            type="button"
            aria-pressed={filter === value}
            data-filter={value}
            className={cn(
              'h-7 rounded-small px-2 text-xs font-medium',
              filter === value
                ? 'bg-secondary text-primaryText'
                : 'text-secondaryText hover:bg-secondary-hover',
            )}
            onClick={() => onChange({ filter: value })}
          >
            {t(label)}
          </button>
        ))}
      </div>
      <span className="mx-1 h-4 w-px bg-primaryBorder" />
      <DatePicker
        testId="search-date-from"
        label={t('search.date-from')}
        date={startDate}
        onChange={(date) => onChange({ startDate: date })}
      />
      <DatePicker
        testId="search-date-to"
        label={t('search.date-to')}
        date={endDate}
        onChange={(date) => onChange({ endDate: date })}
      />
      <SpacePicker space={space} onChange={(chosen) => onChange({ space: chosen })} />
      {startDate || endDate || space ? (
        <button
          type="button"
          data-testid="search-clear-filters"
          className="h-7 rounded-small px-2 text-xs font-medium text-blue hover:bg-secondary-hover"
          onClick={() =>
            onChange({ filter: 'All', startDate: undefined, endDate: undefined, space: undefined })
          }
        >
          {t('search.clear')}
        </button>
      ) : null}
    </div>
  );
}
