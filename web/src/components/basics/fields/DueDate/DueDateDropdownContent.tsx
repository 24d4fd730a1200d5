import { useId, useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { DateValue } from '../../../../js/types/common';
import { Icon, hvChrevronRight, hvClose } from '../../../../prismel/components/Icons';
import { quickChoices, type RecurrenceFrequency } from '../../../../utils/helpers/due-date-choices';
import { Calendar } from './Calendar';
import { RecurrenceView } from './RecurrenceView';

/**
 * Reports a chosen recurrence (null and null for none). `date` comes along when the task had
 * no date yet: the recurrence then starts on the day shown, saved in the same change.
 */
export type RecurrenceChange = (
  frequency: RecurrenceFrequency | null,
  amount: number | null,
  date?: Date,
) => void;

export interface DueDateDropdownContentProps {
  date?: DateValue | null;
  update: (date: Date | null) => void;
  recurrentFrequency?: string | null;
  recurrentAmount?: number | null;
  onRecurrenceChange?: RecurrenceChange;
}

function toDate(value: DateValue | null | undefined): Date | null {
  if (value == null || value === '') return null;
  const date = value instanceof Date ? value : new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

// The body sits in a host's menu as one entry: the menu's typeahead and its item keys must
// not take the keys meant for these buttons and fields. Escape still closes the menu.
function keepKeys(event: KeyboardEvent) {
  if (event.key !== 'Escape') event.stopPropagation();
}

/** Quick choices or the recurrence view, beside a calendar with a clear button. */
export function DueDateDropdownContent({
  date,
  update,
  recurrentFrequency,
  recurrentAmount,
  onRecurrenceChange,
}: DueDateDropdownContentProps) {
  const { t, i18n } = useTranslation();
  const captionId = useId();
  const [recurrenceFrom, setRecurrenceFrom] = useState<Date | null>(null);
  const chosen = toDate(date);
  // Opening the recurrence view of a task without a date shows today without saving it.
  const shown = chosen ?? recurrenceFrom ?? new Date();
  const weekday = new Intl.DateTimeFormat(i18n.language, { weekday: 'short' });

  return (
    <div
      role="group"
      aria-label={t('taskmanagement.duedate')}
      onKeyDown={keepKeys}
      className="flex flex-col gap-3 p-1.5 sm:flex-row"
    >
      {recurrenceFrom ? (
        <RecurrenceView
          recurrentFrequency={recurrentFrequency}
          recurrentAmount={recurrentAmount}
          onClose={() => setRecurrenceFrom(null)}
          onSave={(frequency, amount) => {
            if (frequency && !chosen) onRecurrenceChange?.(frequency, amount, recurrenceFrom);
            else onRecurrenceChange?.(frequency, amount);
            setRecurrenceFrom(null);
          }}
        />
      ) : (
        <div role="group" aria-labelledby={captionId} className="flex w-[240px] flex-col">
          <p
            id={captionId}
            className="m-0 px-2.5 pb-1 pt-1.5 text-xs font-semibold uppercase tracking-wide text-tertiaryText"
          >
            {t('duedate.quick_select')}
          </p>
          {quickChoices(new Date()).map((choice) => (
            <button
              key={choice.key}
              type="button"
              onClick={() => update(choice.date)}
              className="flex h-[34px] items-center gap-2.5 rounded-small px-2.5 text-sm font-medium text-primaryText hover:bg-hover"
            >
              <span className="flex-1 text-left">{t(`duedate.${choice.key}`)}</span>
              <span className="text-xs text-tertiaryText">{weekday.format(choice.date)}</span>
            </button>
          ))}
          {/* A host that cannot save a recurrence (the bulk bar) gets no way to set one. */}
          {onRecurrenceChange ? (
            <>
              <div role="separator" className="my-1.5 h-px bg-divider" />
              <button
                type="button"
                onClick={() => setRecurrenceFrom(new Date())}
                className="flex h-[34px] items-center gap-2.5 rounded-small px-2.5 text-sm font-medium text-primaryText hover:bg-hover"
              >
                <span className="flex-1 text-left">{t('duedate.set_recurring')}</span>
                <Icon icon={hvChrevronRight} size="small" color="secondaryText" />
              </button>
            </>
          ) : null}
        </div>
      )}
      <div className="flex flex-col gap-2 border-divider sm:border-l sm:pl-3">
        <Calendar selected={shown} onSelect={update} />
        <button
          type="button"
          onClick={() => {
            update(null);
            onRecurrenceChange?.(null, null);
          }}
          className="flex h-8 items-center justify-center gap-1.5 rounded-small text-sm text-secondaryText hover:bg-hover"
        >
          <Icon icon={hvClose} size="small" color="secondaryText" />
          {t('duedate.clear')}
        </button>
      </div>
    </div>
  );
}
