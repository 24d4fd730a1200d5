// Due-date columns of the board, in the service's local time zone.
export type DueBucket = 'unassigned' | 'overdue' | 'today' | 'next7days' | 'later';

export function dueBucket(deadline: string | null, at: Date): DueBucket {
  if (!deadline) return 'unassigned';
  const due = new Date(deadline).getTime();
  const startOf = (days: number) =>
    new Date(at.getFullYear(), at.getMonth(), at.getDate() + days).getTime();
  if (due < startOf(0)) return 'overdue';
  if (due < startOf(1)) return 'today';
  if (due < startOf(8)) return 'next7days';
  return 'later';
}
