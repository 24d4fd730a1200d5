import { useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { Button } from '../../../../prismel/components/Button';
import {
  fromLocalInputValue,
  parseManualDuration,
  toLocalInputValue,
} from '../../../../utils/helpers/track-time';

const QUICK = ['15m', '30m', '1h'];

const FIELD =
  'h-8 w-full rounded-small border border-primaryBorder bg-primary px-2.5 text-sm text-primaryText placeholder:text-tertiaryText focus:border-blue focus:outline-none focus:ring-1 focus:ring-blue';

// The menu's typeahead and item keys must not take what is typed here.
const keepKeys = (event: KeyboardEvent) => {
  if (event.key !== 'Escape') event.stopPropagation();
};

export interface ManualEntryProps {
  /** Saves the entry; true once it is kept. The form stays as typed until then. */
  onAdd: (seconds: number, start: Date) => Promise<boolean>;
}

/** "+ Add Manual Entry" and its form: a typed duration and a local start time. */
export function ManualEntry({ onAdd }: ManualEntryProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const [duration, setDuration] = useState('');
  const [start, setStart] = useState('');
  const [busy, setBusy] = useState(false);

  const reset = () => {
    setDuration('');
    setStart(toLocalInputValue(new Date()));
  };

  const add = async () => {
    const seconds = parseManualDuration(duration);
    const at = fromLocalInputValue(start) ?? new Date();
    if (seconds <= 0 || busy) return;
    setBusy(true);
    let kept = false;
    try {
      kept = await onAdd(seconds, at);
    } catch {
      // Not kept: the form stays as typed.
    }
    setBusy(false);
    if (!kept) return;
    reset();
    setOpen(false);
  };

  if (!open) {
    return (
      <button
        type="button"
        onClick={() => {
          reset();
          setOpen(true);
        }}
        className="w-full rounded-small px-2 py-1.5 text-left text-sm text-secondaryText hover:bg-hover"
      >
        {t('timetracking.add_manual')}
      </button>
    );
  }

  return (
    <div className="flex flex-col gap-2 px-2 py-1.5" onKeyDown={keepKeys}>
      <div className="flex items-center justify-between">
        <span className="text-sm font-medium text-primaryText">
          {t('timetracking.manual_entry')}
        </span>
        <Button
          variant="ghost"
          size="xsmall"
          onClick={() => {
            reset();
            setOpen(false);
          }}
        >
          {t('general.cancel')}
        </Button>
      </div>
      <label className="flex flex-col gap-1 text-xs text-tertiaryText">
        {t('timetracking.duration')}
        <span className="flex gap-1">
          {QUICK.map((value) => (
            <Button
              key={value}
              variant="secondary"
              size="xsmall"
              isActive={duration === value}
              onClick={() => setDuration(value)}
            >
              {value}
            </Button>
          ))}
        </span>
        <input
          type="text"
          autoFocus
          autoComplete="off"
          value={duration}
          placeholder={t('timetracking.duration_placeholder')}
          onChange={(event) => setDuration(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              void add();
            }
          }}
          className={FIELD}
        />
      </label>
      <label className="flex flex-col gap-1 text-xs text-tertiaryText">
        {t('timetracking.start_time')}
        <input
          type="datetime-local"
          value={start}
          onChange={(event) => setStart(event.target.value)}
          className={FIELD}
        />
      </label>
      <Button
        size="small"
        width="full"
        disabled={!duration.trim()}
        isLoading={busy}
        onClick={() => void add()}
      >
        {t('timetracking.add_entry')}
      </Button>
    </div>
  );
}
