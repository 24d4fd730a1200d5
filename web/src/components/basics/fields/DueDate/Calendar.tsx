import { DayPicker, type DayPickerLocale } from 'react-day-picker';
import { cs, de, enGB, es, fr, it, ja, ko, pt, vi } from 'react-day-picker/locale';
import { useTranslation } from 'react-i18next';
import { Icon, hvChrevronLeft, hvChrevronRight } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';

const LOCALES: Record<string, Partial<DayPickerLocale>> = {
  cs,
  de,
  en: enGB,
  es,
  fr,
  it,
  ja,
  ko,
  pt,
  vi,
};

// The library's own style sheet is left out: every part is drawn with the kit's tokens.
const CLASS_NAMES = {
  root: 'relative w-[252px] select-none text-sm text-primaryText',
  months: 'flex flex-col',
  month: 'flex flex-col gap-2',
  month_caption: 'flex h-8 items-center px-2 text-sm font-semibold first-letter:uppercase',
  caption_label: 'truncate',
  nav: 'absolute right-0 top-0 flex h-8 items-center gap-1',
  button_previous:
    'flex size-7 items-center justify-center rounded-small text-secondaryText hover:bg-hover disabled:opacity-40',
  button_next:
    'flex size-7 items-center justify-center rounded-small text-secondaryText hover:bg-hover disabled:opacity-40',
  month_grid: 'w-full border-collapse',
  weekdays: 'flex',
  weekday: 'flex h-7 w-9 items-center justify-center text-xs font-medium text-tertiaryText',
  weeks: 'flex flex-col gap-0.5',
  week: 'flex',
  day: 'group size-9 p-0 text-center',
  day_button: cn(
    'flex size-9 items-center justify-center rounded-small text-sm outline-none transition-colors duration-150',
    'hover:bg-hover focus-visible:ring-2 focus-visible:ring-blue',
    'group-data-[selected=true]:bg-blue group-data-[selected=true]:text-white group-data-[selected=true]:hover:bg-blue-hover',
  ),
  today: 'font-semibold text-blue',
  selected: 'font-semibold',
  outside: 'text-quaternaryText',
  disabled: 'opacity-40',
  hidden: 'invisible',
};

function Chevron({ orientation }: { orientation?: 'up' | 'down' | 'left' | 'right' }) {
  return (
    <Icon
      icon={orientation === 'left' ? hvChrevronLeft : hvChrevronRight}
      size="small"
      color="secondaryText"
    />
  );
}

export interface CalendarProps {
  /** The day shown as chosen; without one, the current month with no day chosen. */
  selected?: Date | undefined;
  onSelect: (day: Date) => void;
}

/** A month of days to choose one from, in the user's language. */
export function Calendar({ selected, onSelect }: CalendarProps) {
  const { i18n } = useTranslation();
  return (
    <DayPicker
      mode="single"
      required
      selected={selected}
      defaultMonth={selected}
      onSelect={(day) => onSelect(day)}
      showOutsideDays
      fixedWeeks
      locale={LOCALES[i18n.language] ?? enGB}
      classNames={CLASS_NAMES}
      components={{ Chevron }}
    />
  );
}
