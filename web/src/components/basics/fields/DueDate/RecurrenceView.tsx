import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Button } from '../../../../prismel/components/Button';
import {
  Icon,
  hvCheck,
  hvChrevronDown,
  hvChrevronLeft,
} from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import {
  FREQUENCY_LABEL_KEYS,
  RECURRENCE_FREQUENCIES,
  isRecurrenceFrequency,
  parseAmount,
  type RecurrenceFrequency,
} from '../../../../utils/helpers/due-date-choices';

export interface RecurrenceViewProps {
  recurrentFrequency?: string | null;
  recurrentAmount?: number | null;
  /** The chosen recurrence, or null for none. */
  onSave: (frequency: RecurrenceFrequency | null, amount: number | null) => void;
  /** Leaves without saving. */
  onClose: () => void;
}

function UnitSelect({
  value,
  onChange,
}: {
  value: RecurrenceFrequency;
  onChange: (value: RecurrenceFrequency) => void;
}) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!open) return;
    const closeOutside = (event: PointerEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', closeOutside, true);
    return () => document.removeEventListener('pointerdown', closeOutside, true);
  }, [open]);

  return (
    <div ref={box} className="relative flex-1">
      <button
        type="button"
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-label={t('duedate.unit')}
        onClick={() => setOpen((was) => !was)}
        className="flex h-8 w-full items-center justify-between gap-2 rounded-small border border-primaryBorder bg-primary px-2 text-sm text-primaryText hover:bg-primary-hover"
      >
        {t(`duedate.${FREQUENCY_LABEL_KEYS[value]}`)}
        <Icon icon={hvChrevronDown} size="small" color="secondaryText" />
      </button>
      {open ? (
        <ul
          role="listbox"
          aria-label={t('duedate.unit')}
          className="absolute left-0 right-0 top-9 z-10 m-0 list-none rounded-lg border border-primaryBorder bg-primary p-1 shadow-popup"
        >
          {RECURRENCE_FREQUENCIES.map((frequency) => (
            <li
              key={frequency}
              role="option"
              aria-selected={frequency === value}
              tabIndex={0}
              onClick={() => {
                onChange(frequency);
                setOpen(false);
              }}
              onKeyDown={(event) => {
                if (event.key !== 'Enter' && event.key !== ' ') return;
                event.preventDefault();
                onChange(frequency);
                setOpen(false);
              }}
              className="flex h-8 cursor-pointer items-center rounded-small px-2 text-sm outline-none hover:bg-hover focus-visible:bg-selected"
            >
              {t(`duedate.${FREQUENCY_LABEL_KEYS[frequency]}`)}
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}

function Option({
  chosen,
  label,
  onChoose,
}: {
  chosen: boolean;
  label: string;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      role="menuitemradio"
      aria-checked={chosen}
      onClick={onChoose}
      className="flex h-[34px] w-full items-center gap-2.5 rounded-small px-2.5 text-left text-sm font-medium text-primaryText hover:bg-hover"
    >
      <span className="flex-1">{label}</span>
      {chosen ? <Icon icon={hvCheck} size="small" color="primaryText" /> : null}
    </button>
  );
}

/** Whether and how often the task repeats; nothing is saved before "Save". */
export function RecurrenceView({
  recurrentFrequency,
  recurrentAmount,
  onSave,
  onClose,
}: RecurrenceViewProps) {
  const { t } = useTranslation();
  const [frequency, setFrequency] = useState<RecurrenceFrequency | null>(
    isRecurrenceFrequency(recurrentFrequency) ? recurrentFrequency : null,
  );
  const [amount, setAmount] = useState(
    recurrentAmount && recurrentAmount >= 1 ? recurrentAmount : 1,
  );
  const [draft, setDraft] = useState(String(amount));

  return (
    <div className="flex w-[240px] flex-col gap-1">
      <button
        type="button"
        onClick={onClose}
        className="flex h-8 items-center gap-1.5 rounded-small px-1.5 text-sm text-secondaryText hover:bg-hover"
      >
        <Icon icon={hvChrevronLeft} size="small" color="secondaryText" />
        {t('duedate.back')}
      </button>
      <div role="group">
        <Option
          chosen={frequency === null}
          label={t('duedate.dont_repeat')}
          onChoose={() => setFrequency(null)}
        />
        <Option
          chosen={frequency !== null}
          label={t('duedate.repeat_every')}
          onChoose={() => setFrequency((was) => was ?? 'days')}
        />
      </div>
      {frequency !== null ? (
        <div className="flex items-center gap-2 px-2.5 py-1">
          <input
            type="text"
            inputMode="numeric"
            aria-label={t('duedate.amount')}
            value={draft}
            onChange={(event) => {
              setDraft(event.target.value);
              setAmount((previous) => parseAmount(event.target.value, previous));
            }}
            onBlur={() => setDraft(String(amount))}
            className={cn(
              'h-8 w-12 rounded-small border border-primaryBorder bg-primary px-2 text-center text-sm text-primaryText',
              'focus:border-blue focus:outline-none focus:ring-1 focus:ring-blue',
            )}
          />
          <UnitSelect value={frequency} onChange={setFrequency} />
        </div>
      ) : null}
      <div className="mx-2.5 mt-1 rounded-lg bg-surface-2 p-2.5 text-xs text-secondaryText">
        <p className="m-0 font-medium text-primaryText">{t('duedate.recurring_will')}</p>
        <ul className="m-0 mt-1 list-disc pl-4">
          <li>{t('duedate.duplicate_indefinitely')}</li>
          <li>{t('duedate.create_new_when_completed')}</li>
        </ul>
      </div>
      <div className="flex justify-end gap-2 px-2.5 pt-2">
        <Button variant="secondary" size="small" onClick={onClose}>
          {t('general.cancel')}
        </Button>
        <Button
          variant="primary"
          size="small"
          onClick={() => (frequency ? onSave(frequency, amount) : onSave(null, null))}
        >
          {t('duedate.save')}
        </Button>
      </div>
    </div>
  );
}
