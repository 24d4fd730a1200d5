import { parse } from 'graphql';
import type { ApolloCache, ApolloClient, DocumentNode, Reference } from '@apollo/client';

/** Writers, removers and lookups accept the GraphQL client or its cache. */
export type CacheOrClient = ApolloCache<unknown> | ApolloClient<unknown>;

export function resolveCache(c: CacheOrClient): ApolloCache<unknown> {
  // The client has a cache but no `modify`; a cache has `modify` itself.
  return 'modify' in c && typeof c.modify === 'function' ? c : (c as ApolloClient<unknown>).cache;
}

/** Now as ISO-8601 text; the one clock of the writers and builders. */
export function nowIso(): string {
  return new Date().toISOString();
}

/** The id of a payload value that may be a bare id, a reference-like object or nothing. */
export function idOf(value: unknown): string | undefined {
  if (value === null || value === undefined) return undefined;
  if (typeof value === 'string') return value === '' ? undefined : value;
  if (typeof value === 'number') return String(value);
  if (typeof value === 'object' && 'id' in value) {
    const id = value.id;
    if (typeof id === 'string' && id !== '') return id;
    if (typeof id === 'number') return String(id);
  }
  return undefined;
}

/** The removal signal: `deletedAt` set, or `delete` equal to true. */
export function isRemovalSignal(payload: object): boolean {
  const p = payload as { deletedAt?: unknown; delete?: unknown };
  return (
    (p.deletedAt !== undefined && p.deletedAt !== null && p.deletedAt !== '') || p.delete === true
  );
}

export function logWriterError(what: string, error: unknown): void {
  console.error(`Error updating ${what} cache:`, error);
}

/** Per field, the type name under which a nested entity given without one is stored. */
export type RefTypes = Readonly<Record<string, string>>;

const FIELD_NAME = /^[_A-Za-z][_0-9A-Za-z]*$/;

type Plain = Record<string, unknown>;

function isPlainObject(value: unknown): value is Plain {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return false;
  const proto = Object.getPrototypeOf(value) as unknown;
  return proto === Object.prototype || proto === null;
}

/** Makes a bare id or a type-less object into a nested entity of the given type. */
function asEntity(value: unknown, typename: string): unknown {
  if (typeof value === 'string') return value === '' ? null : { __typename: typename, id: value };
  if (isPlainObject(value) && value.id !== undefined && value.__typename === undefined) {
    return { ...value, __typename: typename };
  }
  return value;
}

function normalizeValue(value: unknown): unknown {
  if (value instanceof Date) return value.toISOString();
  if (Array.isArray(value)) return value.map(normalizeValue);
  if (isPlainObject(value)) {
    const out: Plain = {};
    for (const [key, inner] of Object.entries(value)) {
      if (inner !== undefined && FIELD_NAME.test(key)) out[key] = normalizeValue(inner);
    }
    return out;
  }
  return value;
}

/** The payload as it is written: dates as text, undefined fields left out, thin refs typed. */
export function normalizePayload(payload: object, refTypes: RefTypes = {}): Plain {
  const out: Plain = {};
  for (const [key, raw] of Object.entries(payload)) {
    if (raw === undefined || !FIELD_NAME.test(key)) continue;
    const type = refTypes[key];
    let value: unknown = raw;
    if (type)
      value = Array.isArray(raw) ? raw.map((item) => asEntity(item, type)) : asEntity(raw, type);
    out[key] = normalizeValue(value);
  }
  return out;
}

/** The selection a value needs: nested for objects (and lists of only objects), else a leaf. */
function selectionOf(value: unknown): string {
  if (Array.isArray(value)) {
    const objects = value.filter((item) => item !== null);
    if (objects.length === 0 || !objects.every(isPlainObject)) return '';
    const keys = new Map<string, unknown[]>();
    for (const item of objects) {
      for (const [key, inner] of Object.entries(item)) {
        if (key === '__typename') continue;
        const seen = keys.get(key);
        if (seen) seen.push(inner);
        else keys.set(key, [inner]);
      }
    }
    return selectionFromKeys(keys);
  }
  if (isPlainObject(value)) {
    const keys = new Map<string, unknown[]>();
    for (const [key, inner] of Object.entries(value)) {
      if (key !== '__typename') keys.set(key, [inner]);
    }
    return selectionFromKeys(keys);
  }
  return '';
}

function selectionFromKeys(keys: Map<string, unknown[]>): string {
  // A nested object with no field of its own still selects its type name.
  if (keys.size === 0) return '{ __typename }';
  const parts: string[] = [];
  for (const [key, values] of keys) {
    const nested = values.map(selectionOf).find((s) => s !== '') ?? '';
    parts.push(nested ? `${key} ${nested}` : key);
  }
  return `{ ${parts.join(' ')} }`;
}

const fragments = new Map<string, DocumentNode>();
const FRAGMENT_LIMIT = 500;

/** One fragment per payload shape, kept so the cache reuses its work on each document. */
function fragmentFor(typename: string, data: Plain): DocumentNode {
  const selection = selectionOf(data);
  const key = `${typename} ${selection}`;
  let doc = fragments.get(key);
  if (!doc) {
    doc = parse(`fragment CacheWrite on ${typename} ${selection}`);
    if (fragments.size >= FRAGMENT_LIMIT) fragments.clear();
    fragments.set(key, doc);
  }
  return doc;
}

/**
 * Writes every field present in the payload onto the entity's entry (an explicit null clears
 * the field) and returns the entry's reference. Nested objects with a type name and an id
 * are stored as references to their own entries, as the cache does with server answers.
 */
export function writeEntity(
  cache: ApolloCache<unknown>,
  typename: string,
  payload: object,
  refTypes?: RefTypes,
): Reference | undefined {
  const id = idOf((payload as { id?: unknown }).id);
  if (!id) return undefined;
  const data = evenShapes(cache, normalizePayload(payload, refTypes));
  data.__typename = typename;
  data.id = id;
  const dataId = cache.identify({ __typename: typename, id });
  if (!dataId) return undefined;
  cache.writeFragment({ id: dataId, fragment: fragmentFor(typename, data), data });
  return { __ref: dataId };
}

function keySignature(value: Plain): string {
  return Object.keys(value).sort().join(',');
}

function isEntity(value: unknown): value is Plain & { __typename: string; id: string } {
  return (
    isPlainObject(value) && typeof value.__typename === 'string' && idOf(value.id) !== undefined
  );
}

/**
 * One selection serves every item of a list, so items of differing shapes (time entries with
 * and without a duration) would each miss a field. Such entities are written one by one and
 * listed as thin references; other objects get the missing fields as null.
 */
function evenShapes(cache: ApolloCache<unknown>, data: Plain): Plain {
  for (const [key, raw] of Object.entries(data)) {
    if (!Array.isArray(raw)) continue;
    const value = raw as unknown[];
    const objects = value.filter(isPlainObject);
    if (objects.length < 2 || objects.length !== value.filter((v) => v !== null).length) continue;
    const first = keySignature(objects[0]!);
    if (objects.every((item) => keySignature(item) === first)) continue;
    if (objects.every(isEntity)) {
      data[key] = value.map((item) => {
        if (!isEntity(item)) return item;
        writeEntity(cache, item.__typename, item);
        return { __typename: item.__typename, id: item.id };
      });
    } else {
      const keys = new Set(objects.flatMap((item) => Object.keys(item)));
      data[key] = value.map((item) => {
        if (!isPlainObject(item)) return item;
        const filled: Plain = { ...item };
        for (const k of keys) if (!(k in filled)) filled[k] = null;
        return filled;
      });
    }
  }
  return data;
}

/** Drops an entry, then collects what nothing reaches any more, so references to it vanish. */
export function dropEntity(cache: ApolloCache<unknown>, cacheId: string): void {
  cache.evict({ id: cacheId });
  cache.gc();
}

const idFragments = new Map<string, DocumentNode>();

/** Whether an entry of that type and id is stored (in the layer being written, if any). */
export function entityExists(cache: ApolloCache<unknown>, typename: string, id: string): boolean {
  let fragment = idFragments.get(typename);
  if (!fragment) {
    fragment = parse(`fragment CacheEntry on ${typename} { id }`);
    idFragments.set(typename, fragment);
  }
  try {
    return cache.readFragment({ id: `${typename}:${id}`, fragment }) !== null;
  } catch {
    return false;
  }
}

/** Runs one writer's steps as one batch, so screens see one update, never half of one. */
export function inBatch(cache: ApolloCache<unknown>, what: string, steps: () => void): void {
  try {
    cache.batch({ update: steps });
  } catch (error) {
    logWriterError(what, error);
  }
}

/**
 * A payload as answers and subscriptions deliver it: any field may be absent or null, and
 * nested entities may be thin.
 */
export type Payload<T> = { [K in keyof T]?: T[K] | null } & { delete?: boolean | null };
