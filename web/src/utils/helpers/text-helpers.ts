/** A user as the name lists need one. */
export interface NamedUser {
  firstname?: string | null;
}

/** First names in running text: "Ann", "Ann and Bob", "Ann, Bob, and Cy". */
export function formatUserNames(users: readonly NamedUser[] | null | undefined): string {
  const names = (users ?? []).map((user) => user.firstname ?? '');
  if (names.length <= 1) return names[0] ?? '';
  if (names.length === 2) return `${names[0]} and ${names[1]}`;
  return `${names.slice(0, -1).join(', ')}, and ${names[names.length - 1]}`;
}

const BYTE_UNITS = ['Bytes', 'KB', 'MB', 'GB', 'TB', 'PB', 'EB', 'ZB', 'YB'];
const STORAGE_UNITS = ['B', 'KB', 'MB', 'GB', 'TB'];

function scaled(bytes: number, decimals: number, units: readonly string[]): string {
  const power = Math.min(
    units.length - 1,
    Math.max(0, Math.floor(Math.log(Math.abs(bytes)) / Math.log(1024))),
  );
  const places = Math.max(0, Math.floor(decimals));
  // parseFloat drops the trailing zeros that toFixed leaves.
  return `${parseFloat((bytes / 1024 ** power).toFixed(places))} ${units[power]}`;
}

/** A size in powers of 1024 with at most `decimals` decimals: "1.5 KB". */
export function formatBytes(bytes: number, decimals = 2): string {
  if (!bytes || !Number.isFinite(bytes)) return '0 Bytes';
  return scaled(bytes, decimals, BYTE_UNITS);
}

/** A storage figure in short units: "0 B", "1.25 GB". */
export function formatStorageSize(bytes: number | null | undefined): string {
  if (!bytes || !Number.isFinite(bytes)) return '0 B';
  return scaled(bytes, 2, STORAGE_UNITS);
}

const FILE_KINDS = [
  ['image', 'image'],
  ['video', 'video'],
  ['pdf', 'Pdf'],
  ['word', 'Word'],
  ['html', 'Html'],
  ['xml', 'Xls'],
] as const;

/** The kind of file a MIME type names, for icons and labels. */
export function typeFile(mimeType: string | null | undefined): string {
  const type = (mimeType ?? '').toLowerCase();
  return FILE_KINDS.find(([word]) => type.includes(word))?.[1] ?? 'unknown';
}

/** The text as a pattern that matches it literally: every character with a meaning escaped. */
export function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
}
