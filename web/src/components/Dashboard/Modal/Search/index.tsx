import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useDebouncedCallback } from 'use-debounce';
import { Dialog } from '../../../../prismel/components/Dialog';
import { Icon, hvClose, hvSearch } from '../../../../prismel/components/Icons';
import { useSearch } from '../../../../hooks/search/use-search';
import { useSearchHitOpen } from '../../../../hooks/search/use-search-hit-open';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { SearchFilters, type SearchFilterValues } from './SearchFilters';
import { SearchResults } from './SearchResults';

/** How long typing must pause before the text is searched. */
export const SEARCH_DEBOUNCE_MS = 300;
/** The input takes the focus once the dialog has settled in. */
const FOCUS_DELAY_MS = 50;

/** The global search dialog. */
export default function Search() {
  const { t } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  const input = useRef<HTMLInputElement>(null);
  const [text, setText] = useState('');
  const [query, setQuery] = useState('');
  const [filters, setFilters] = useState<SearchFilterValues>({
    filter: 'All',
    startDate: undefined,
    endDate: undefined,
    space: undefined,
  });
  const settle = useDebouncedCallback(setQuery, SEARCH_DEBOUNCE_MS);
  const openHit = useSearchHitOpen();
  const { hits, loading, error } = useSearch({
    query,
    filter: filters.filter,
    startDate: filters.startDate,
    endDate: filters.endDate,
    space: filters.space?.id,
  });

  useEffect(() => {
    const timer = setTimeout(() => input.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);
  // A search still waiting when the dialog closes is dropped, not sent.
  useEffect(() => () => settle.cancel(), [settle]);

  const clear = () => {
    settle.cancel();
    setText('');
    setQuery('');
    input.current?.focus();
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) setModal();
      }}
    >
      <Dialog.Content
        data-dialog="Search"
        enableClose={false}
        aria-describedby={undefined}
        onOpenAutoFocus={(event) => event.preventDefault()}
        className="top-[12vh] w-[640px] max-w-[92vw] max-h-[min(600px,80vh)] translate-y-0 gap-0 overflow-hidden p-0"
      >
        <Dialog.Title className="sr-only">{t('taskmanagement.search')}</Dialog.Title>
        <div className="flex w-full items-center gap-2 border-b border-primaryBorder px-4 py-3">
          <Icon icon={hvSearch} size="large" color="tertiaryText" />
          <input
            ref={input}
            type="text"
            value={text}
            placeholder={t('search.placeholder')}
            aria-label={t('search.placeholder')}
            className="min-w-0 flex-1 bg-transparent text-[15px] text-primaryText outline-none placeholder:text-tertiaryText"
            onChange={(event) => {
              setText(event.target.value);
              settle(event.target.value);
            }}
          />
          {text ? (
            <button
              type="button"
              aria-label={t('search.clear')}
              className="flex size-6 items-center justify-center rounded-small text-secondaryText hover:bg-secondary-hover"
              onClick={clear}
            >
              <Icon icon={hvClose} size="xsmall" />
            </button>
          ) : (
            <kbd className="rounded-xsmall border border-primaryBorder px-1.5 py-0.5 font-sans text-[11px] text-tertiaryText">
              esc
            </kbd>
          )}
        </div>
        <SearchFilters
          {...filters}
          onChange={(change) => setFilters((f) => ({ ...f, ...change }))}
        />
        <div className="min-h-0 w-full flex-1 overflow-y-auto">
          <SearchResults
            text={text}
            query={query}
            hits={hits}
            loading={loading}
            error={error}
            onOpen={openHit}
          />
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
