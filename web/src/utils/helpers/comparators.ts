import type { DateValue } from '../../js/types/common';

function time(value: DateValue | null | undefined): number {
  if (value == null || value === '') return 0;
  const parsed = value instanceof Date ? value.getTime() : new Date(value).getTime();
  return Number.isNaN(parsed) ? 0 : parsed;
}

/** Chat list items, the latest message first. */
export function sortByLastMessage(
  a: { lastMessage?: DateValue | null },
  b: { lastMessage?: DateValue | null },
): number {
  return time(b.lastMessage) - time(a.lastMessage);
}

/** Newest first by creation time. */
export function sortByCreatedAt(
  a: { createdAt?: DateValue | null },
  b: { createdAt?: DateValue | null },
): number {
  return time(b.createdAt) - time(a.createdAt);
}

/** Messages, newest first. */
export const sortmessages = sortByCreatedAt;

/** Documents, the least recently updated first. */
export function sortdocs(
  a: { updatedAt?: DateValue | null },
  b: { updatedAt?: DateValue | null },
): number {
  return time(a.updatedAt) - time(b.updatedAt);
}
