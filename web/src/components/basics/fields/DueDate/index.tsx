import { useLightTranslation } from '../../../../hooks/general/use-light-translation';
import type { DateValue } from '../../../../js/types/common';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvBiCalendarMono, hvClock } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import { deadlineColor, taskDeadline } from '../../../../utils/helpers/date-helpers';
import { DueDateDropdownContent, type DueDateDropdownContentProps } from './DueDateDropdownContent';

export { DueDateDropdownContent } from './DueDateDropdownContent';
export type { DueDateDropdownContentProps, RecurrenceChange } from './DueDateDropdownContent';
export { taskDueDateProps } from './task-due-date';

export type DueDateVariant = 'taskview' | 'taskboard' | 'tasklist';

export interface DueDateDropdownProps extends DueDateDropdownContentProps {
  variant?: DueDateVariant;
  disabled?: boolean;
}

function hasDate(date: DateValue | null | undefined): date is DateValue {
  return date != null && date !== '' && !Number.isNaN(new Date(date).getTime());
}

function Trigger({
  date,
  variant,
  recurrentFrequency,
  recurrentAmount,
}: Pick<DueDateDropdownProps, 'date' | 'recurrentFrequency' | 'recurrentAmount'> & {
  variant: DueDateVariant;
}) {
  const { t, i18n } = useLightTranslation();
  const dated = hasDate(date);
  if (variant === 'taskboard') {
    return (
      <span className="flex items-center gap-1">
        <Icon icon={hvBiCalendarMono} size="small" color="tertiaryText" />
        {dated ? (
          <span className={cn('text-[11px] font-medium', deadlineColor(date))}>
            {taskDeadline(date)}
          </span>
        ) : null}
      </span>
    );
  }
  if (variant === 'tasklist') {
    return (
      <span className="flex items-center gap-1.5">
        <Icon icon={hvClock} size="small" color="tertiaryText" />
        {dated ? (
          <span className={cn('text-xs font-medium', deadlineColor(date))}>
            {taskDeadline(date)}
          </span>
        ) : null}
      </span>
    );
  }
  const recurrence = recurrentFrequency
    ? recurrentFrequency === 'days'
      ? t('duedate.every_n_days', { count: recurrentAmount ?? 1 })
      : t('duedate.repeats', { frequency: recurrentFrequency })
    : null;
  return (
    <span className="flex items-start gap-2">
      <Icon icon={hvClock} size="medium" color="tertiaryText" className="mt-0.5" />
      <span className="flex flex-col items-start">
        {dated ? (
          <span className="text-sm text-primaryText">
            {new Intl.DateTimeFormat(i18n.language, {
              day: 'numeric',
              month: 'short',
              year: 'numeric',
            }).format(new Date(date))}
          </span>
        ) : (
          <span className="text-sm text-tertiaryText">{t('taskmanagement.nodate')}</span>
        )}
        {dated && recurrence ? (
          <span className="text-xs text-tertiaryText">{recurrence}</span>
        ) : null}
      </span>
    </span>
  );
}

/** A task's due date and recurrence: a trigger for its surface and a menu to change them. */
export function DueDateDropdown({
  variant = 'taskview',
  disabled = false,
  ...content
}: DueDateDropdownProps) {
  const { t } = useLightTranslation();
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger disabled={disabled}>
        <button
          type="button"
          className="flex items-center rounded-small px-1 py-0.5 text-left hover:bg-hover disabled:cursor-default disabled:hover:bg-transparent"
        >
          <span className="sr-only">{t('taskmanagement.duedate')}</span>
          <Trigger
            date={content.date}
            variant={variant}
            recurrentFrequency={content.recurrentFrequency}
            recurrentAmount={content.recurrentAmount}
          />
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content
        position="bottom"
        collisionPadding={12}
        className="max-h-none w-auto max-w-[calc(100vw-24px)]"
      >
        <DueDateDropdownContent {...content} />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
