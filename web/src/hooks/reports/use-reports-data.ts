import type { DateValue, ID, Report } from '../../js/types';

export interface ReportsDataOptions {
  projectId?: ID;
  date?: DateValue;
  userId?: ID;
  /** Only the latest report of each space and the latest personal one. */
  latest?: boolean;
}

export interface ReportsData {
  reports: Report[];
  loading: boolean;
  /** The reports of the day asked for. */
  dayReports: Report[];
  /** The example reports shown when there are none. */
  example: Report[];
}

const NONE: Report[] = [];

/**
 * The AI daily reports. Reports are not written yet: until the assistant's reports exist this
 * answers empty lists, so that the blocks reading them stay hidden or empty.
 */
export function useReportsData(options: ReportsDataOptions = {}): ReportsData {
  void options;
  return { reports: NONE, loading: false, dayReports: NONE, example: NONE };
}
