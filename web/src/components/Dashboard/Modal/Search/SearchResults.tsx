import { useTranslation } from 'react-i18next';
import type { ApolloError } from '@apollo/client';
import { Icon, hvSearch } from '../../../../prismel/components/Icons';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import type { SearchType } from '../../../../js/types';
import { HitRow } from './HitRow';

export interface SearchResultsProps {
  /** What is in the input now. */
  text: string;
  /** The text the shown hits were searched for. */
  query: string;
  hits: SearchType[] | undefined;
  loading: boolean;
  error: ApolloError | undefined;
  onOpen: (hit: SearchType) => void;
}

const SKELETON_ROWS = 5;

/** Nothing typed, loading, no hits, or the hits. */
export function SearchResults({ text, query, hits, loading, error, onOpen }: SearchResultsProps) {
  const { t } = useTranslation();
  if (text.trim() === '')
    return (
      <div className="flex flex-col items-center gap-2 px-6 py-12 text-center">
        <span className="flex size-10 items-center justify-center rounded-full bg-secondary">
          <Icon icon={hvSearch} size="large" color="secondaryText" />
        </span>
        <p className="text-sm font-semibold text-primaryText">{t('search.initialmessage')}</p>
        <p className="text-xs text-secondaryText">{t('search.description')}</p>
      </div>
    );
  if (!hits && error)
    return (
      <p role="alert" className="px-6 py-10 text-center text-sm text-secondaryText">
        {error.message}
      </p>
    );
  if (!hits)
    return (
      <ul aria-busy="true" data-testid="search-loading" className="flex flex-col gap-1 p-3">
        {Array.from({ length: SKELETON_ROWS }, (_, i) => (
          <li key={i} className="flex items-center gap-3 px-3 py-2">
            <Skeleton width={28} height={28} />
            <span className="flex flex-1 flex-col gap-1.5">
              <Skeleton fullWidth height={12} className="w-3/5" />
              <Skeleton fullWidth height={10} className="w-2/5" />
            </span>
          </li>
        ))}
      </ul>
    );
  if (hits.length === 0)
    return (
      <div className="flex flex-col items-center gap-2 px-6 py-12 text-center">
        <p className="text-sm font-semibold text-primaryText">{t('search.empty')}</p>
        <p className="text-xs text-secondaryText">{t('search.no-results', { query })}</p>
      </div>
    );
  return (
    <div className="flex min-h-0 flex-col p-2" aria-busy={loading}>
      <p className="px-3 pb-1 pt-1 text-xs font-medium text-tertiaryText">
        {t('search.results-count', { count: hits.length })}
      </p>
      <ul className="flex flex-col">
        {hits.map((hit) => (
          <HitRow key={`${hit.type ?? ''}:${hit.id}`} hit={hit} typed={query} onOpen={onOpen} />
        ))}
      </ul>
    </div>
  );
}
