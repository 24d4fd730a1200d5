import type { TFunction } from 'i18next';

const DEFAULT_TITLES: Record<string, string> = {
  today: 'Today',
  overdue: 'Overdue',
  next7days: 'Next 7 Days',
  later: 'Later',
  unassigned: 'No Due Date',
};

/**
 * A column's title: the due-date columns' locale texts (in all spaces the overdue one says
 * how far back it reaches), any other value as stored.
 */
export function columnTitle(value: string | undefined, allSpaces: boolean, t: TFunction): string {
  if (value === undefined) return '';
  const fallback = DEFAULT_TITLES[value];
  if (fallback === undefined) return value;
  const title = t(`taskmanagement.${value}`, fallback);
  if (value === 'overdue' && allSpaces) {
    return `${title} (${t('taskmanagement.last2months', 'Last 2 Months')})`;
  }
  return title;
}

// Named one by one so that each address is found among the shipped pictures.
const STATE_TASK_IMAGES = [
  '/images/collages/StateTask0.svg',
  '/images/collages/StateTask1.svg',
  '/images/collages/StateTask2.svg',
  '/images/collages/StateTask3.svg',
  '/images/collages/StateTask4.svg',
  '/images/collages/StateTask5.svg',
] as const;

/**
 * The empty column's picture by the column's position: 0–4 their own, anything else
 * (5 and above, or a position that is no whole number, as assignee columns may have) the last.
 */
export function emptyStateImage(position: number | undefined): string {
  const n = position ?? 0;
  const index = Number.isInteger(n) && n >= 0 && n < 5 ? n : 5;
  return STATE_TASK_IMAGES[index]!;
}
