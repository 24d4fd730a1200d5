import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useRecentActivity } from '../../../../hooks/use-recent-activity';
import type { ID } from '../../../../js/types';
import { Icon, hvBiDocMono, hvBiFileMono } from '../../../../prismel/components/Icons';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { type RecentItem, docPath, recentItems } from '../../../../utils/helpers/recent-activity';
import { relativeAge, relativeAgeText } from '../../../../utils/helpers/relative-age';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { Panel } from './Panel';

const KIND_CHIP = {
  doc: { label: 'Doc', key: 'home.kind_doc', color: '#47a1ed' },
  file: { label: 'File', key: 'home.kind_file', color: '#9aafb4' },
} as const;

function Picture({ item }: { item: RecentItem }) {
  if (item.kind === 'file') {
    const image = item.file.type?.startsWith('image/') && item.file.url;
    return image ? (
      <img src={image} alt="" loading="lazy" className="size-full object-cover" />
    ) : (
      <Icon icon={hvBiFileMono} size="large" color="tertiaryText" />
    );
  }
  const { cover, emoji } = item.doc;
  if (cover && /^https?:\/\//.test(cover)) {
    return <img src={cover} alt="" loading="lazy" className="size-full object-cover" />;
  }
  if (emoji) return <span className="text-2xl">{emoji}</span>;
  return <Icon icon={hvBiDocMono} size="large" color="tertiaryText" />;
}

function Card({ item, projectId, now }: { item: RecentItem; projectId?: ID; now: number }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const setGallery = useDashboardStore((s) => s.setGallery);
  const chip = KIND_CHIP[item.kind];
  const name = item.kind === 'doc' ? item.doc.title : item.file.name;
  const open = () => {
    if (item.kind === 'file') setGallery(item.file.id, item.file.category ?? undefined);
    else void navigate(docPath(item.doc, projectId));
  };
  return (
    <button
      type="button"
      data-testid="home-recent"
      onClick={open}
      className="flex min-w-0 flex-col overflow-hidden rounded-medium border border-primaryBorder bg-primary text-left hover:border-secondaryBorder"
    >
      <span className="flex h-20 items-center justify-center overflow-hidden bg-secondary">
        <Picture item={item} />
      </span>
      <span className="flex flex-col gap-1 p-2">
        <span className="truncate text-sm text-primaryText">{name}</span>
        <span className="flex items-center gap-2 text-xs text-tertiaryText">
          <span
            className="rounded-xsmall px-1.5 py-0.5 text-[10px] font-medium text-white"
            style={{ backgroundColor: chip.color }}
          >
            {t(chip.key, chip.label)}
          </span>
          {Number.isNaN(item.at)
            ? null
            : relativeAgeText(relativeAge(item.at, now), (key, fallback) => t(key, fallback))}
        </span>
      </span>
    </button>
  );
}

/** The latest documents and files of the space, or of all spaces. */
export function RecentActivity({ projectId, now }: { projectId?: ID; now: number }) {
  const { t } = useTranslation();
  const { docs, files, loading } = useRecentActivity({ projectId });
  const items = recentItems(docs, files);
  return (
    <Panel testId="home-recent-activity" title={t('home.recent_activity', 'Recent activity')}>
      {loading && items.length === 0 ? (
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-3">
          {[0, 1, 2, 3].map((card) => (
            <Skeleton key={card} data-testid="home-recent-skeleton" fullWidth height={124} />
          ))}
        </div>
      ) : items.length === 0 ? (
        <p className="py-6 text-center text-sm text-secondaryText">
          {t('home.no_recent_activity', 'No recent activity yet')}
        </p>
      ) : (
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-3">
          {items.map((item) => (
            <Card key={`${item.kind}-${item.id}`} item={item} projectId={projectId} now={now} />
          ))}
        </div>
      )}
    </Panel>
  );
}
