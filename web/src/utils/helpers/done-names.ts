/** State names that mean a task is finished. */
export const DONE_NAMES = ['completed', 'complete', 'done', 'finished', 'closed'] as const;

export function isDoneName(value: string | null | undefined): boolean {
  return (DONE_NAMES as readonly string[]).includes((value ?? '').trim().toLowerCase());
}
