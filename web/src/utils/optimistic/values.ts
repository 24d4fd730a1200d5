// Small readers of the merged variables the write hooks hand to the builders.

export type Vars = Readonly<Record<string, unknown>>;
export type Entry = Record<string, unknown>;

/** A variable counts as given when present, even as null or 0. */
export function has(source: Vars | null | undefined, key: string): boolean {
  return !!source && Object.prototype.hasOwnProperty.call(source, key) && source[key] !== undefined;
}

/** The first source that has the key, else the fallback. */
export function pick<T = unknown>(
  key: string,
  fallback: T,
  ...sources: (Vars | null | undefined)[]
): T {
  for (const source of sources) if (has(source, key)) return source![key] as T;
  return fallback;
}

/** Assigns the key only when a source has it: "given or absent". */
export function pickIfGiven(
  out: Entry,
  key: string,
  ...sources: (Vars | null | undefined)[]
): void {
  for (const source of sources) {
    if (has(source, key)) {
      out[key] = source![key];
      return;
    }
  }
}

function isObject(value: unknown): value is Entry {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

/** A thin reference: a bare id or an object becomes an entry of the type; nothing is null. */
export function thin(typename: string, value: unknown, defaults: Entry = {}): Entry | null {
  if (value === null || value === undefined || value === '') return null;
  if (typeof value === 'string') return { ...defaults, __typename: typename, id: value };
  if (isObject(value) && value.id !== undefined && value.id !== null) {
    return { ...defaults, ...value, __typename: value.__typename ?? typename };
  }
  return null;
}

export function thinList(typename: string, value: unknown): Entry[] {
  if (!Array.isArray(value)) return [];
  return value.map((item) => thin(typename, item)).filter((item): item is Entry => item !== null);
}

export function asObject(value: unknown): Entry | undefined {
  return isObject(value) ? value : undefined;
}

/** ISO-8601 text of a date value; null for nothing. Unreadable text is passed on unchanged. */
export function isoOrNull(value: unknown): string | null {
  if (value === null || value === undefined || value === '') return null;
  if (value instanceof Date) return value.toISOString();
  if (typeof value === 'string') {
    const date = new Date(value);
    return Number.isNaN(date.getTime()) ? value : date.toISOString();
  }
  return null;
}

export function nowIso(): string {
  return new Date().toISOString();
}

/** The thin signed-in user as calls and reactions list people. */
export function personOf(user: unknown): Entry | null {
  const u = asObject(user);
  if (!u || typeof u.id !== 'string') return null;
  return {
    __typename: 'User',
    id: u.id,
    firstname: u.firstname ?? '',
    lastname: u.lastname ?? '',
    profileImg: u.profileImg ?? '',
  };
}
