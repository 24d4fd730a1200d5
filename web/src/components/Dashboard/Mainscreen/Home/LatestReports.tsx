import { useTranslation } from 'react-i18next';
import { useReportsData } from '../../../../hooks/reports/use-reports-data';
import type { DateValue, ID, Report } from '../../../../js/types';
import { Icon, hvMuLogo } from '../../../../prismel/components/Icons';
import { reportPreview } from '../../../../utils/helpers/report-preview';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { Panel } from './Panel';
import { toTime } from '../../../../utils/helpers/date-helpers';
import { FALLBACK_SPACE_COLOUR } from './space-colour';

function timeOf(value: DateValue | undefined): number {
  const time = toTime(value);
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
}

function ReportDay({ date }: { date: DateValue | undefined }) {
  const { t, i18n } = useTranslation();
  if (!date) return null;
  const day = new Date(date);
  const today = new Date();
  const yesterday = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 1);
  const same = (a: Date, b: Date) => a.toDateString() === b.toDateString();
  if (same(day, today)) return <>{t('home.today', 'Today')}</>;
  if (same(day, yesterday)) return <>{t('home.yesterday', 'Yesterday')}</>;
  return (
    <>{new Intl.DateTimeFormat(i18n.language, { month: 'short', day: 'numeric' }).format(day)}</>
  );
}

function ReportCard({ report }: { report: Report }) {
  const { t } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  const space = report.space;
  const name = space?.name || t('home.my_daily_report', 'My Daily report');
  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="home-report"
      onClick={() => setModal('report', report)}
      onKeyDown={(event) => {
        if (event.key === 'Enter') setModal('report', report);
      }}
      className="flex min-w-0 cursor-pointer flex-col gap-2 rounded-medium border border-primaryBorder bg-primary p-3 outline-none hover:border-secondaryBorder focus-visible:ring-2 focus-visible:ring-blue"
    >
      <span className="flex items-center gap-2">
        <span
          className="flex size-5 shrink-0 items-center justify-center rounded-[4px] text-[10px] font-bold text-white"
          style={{ backgroundColor: space?.color || FALLBACK_SPACE_COLOUR }}
        >
          {name.charAt(0).toUpperCase()}
        </span>
        <span className="min-w-0 flex-1 truncate text-sm font-medium text-primaryText">{name}</span>
        <span className="flex items-center gap-1 rounded-xsmall bg-secondary px-1.5 py-0.5 text-[10px] text-secondaryText">
          <Icon icon={hvMuLogo} size="2xsmall" />
          {t('home.daily', 'Daily')}
        </span>
      </span>
      <p className="line-clamp-3 text-xs text-secondaryText">{reportPreview(report.content)}</p>
      <span className="text-[11px] text-tertiaryText">
        <ReportDay date={report.dateStart} />
      </span>
    </div>
  );
}

/** The latest AI daily report of the user and of each of their spaces; absent when none. */
export function LatestReports({ projectId }: { projectId?: ID }) {
  const { t } = useTranslation();
  const { reports, loading } = useReportsData({ projectId, latest: true });
  if (reports.length === 0 && !loading) return null;
  const sorted = [...reports].sort((a, b) => timeOf(b.dateStart) - timeOf(a.dateStart));
  return (
    <Panel
      testId="home-reports"
      title={t('home.todays_reports', 'Latest reports')}
      info={t(
        'home.todays_reports_info',
        'The most recent AI daily standup for you and each of your spaces',
      )}
    >
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-2">
        {sorted.map((report) => (
          <ReportCard key={report.id} report={report} />
        ))}
      </div>
    </Panel>
  );
}
