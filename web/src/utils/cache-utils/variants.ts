import { isReference } from '@apollo/client';
import type { ApolloCache, Reference } from '@apollo/client';
import type { ModifierDetails } from '@apollo/client/cache';

export type ReadFieldFunction = ModifierDetails['readField'];

/** The key arguments of one stored variant of a root list field. */
export type VariantArgs = Readonly<Record<string, unknown>>;

/** What a visitor sees of one variant: its stored value and the cache helpers of the moment. */
export interface VariantVisit {
  fieldName: string;
  storeFieldName: string;
  args: VariantArgs;
  value: unknown;
  details: ModifierDetails;
}

/** A visitor returns the variant's new value, or `undefined` to leave it as it is. */
export type VariantVisitor = (visit: VariantVisit) => unknown;

const NO_ARGS: VariantArgs = Object.freeze({});
const parsedArgs = new Map<string, VariantArgs>();
const PARSED_ARGS_LIMIT = 2000;

/**
 * Reads the key arguments back out of a store field name. The cache writes them as
 * `field:{json}` for fields with key arguments and `field({json})` for the others.
 */
export function parseVariantArgs(storeFieldName: string, fieldName: string): VariantArgs {
  const cached = parsedArgs.get(storeFieldName);
  if (cached) return cached;
  let rest = storeFieldName.startsWith(fieldName)
    ? storeFieldName.slice(fieldName.length)
    : storeFieldName;
  if (rest.startsWith(':')) rest = rest.slice(1);
  else if (rest.startsWith('(') && rest.endsWith(')')) rest = rest.slice(1, -1);
  let args = NO_ARGS;
  if (rest !== '') {
    try {
      const parsed: unknown = JSON.parse(rest);
      if (parsed !== null && typeof parsed === 'object' && !Array.isArray(parsed)) {
        args = Object.freeze(parsed as Record<string, unknown>);
      }
    } catch {
      // A name this code did not make (a directive key, say) has no arguments to test.
    }
  }
  if (parsedArgs.size >= PARSED_ARGS_LIMIT) parsedArgs.clear();
  parsedArgs.set(storeFieldName, args);
  return args;
}

/**
 * Visits every stored variant of the given root-query fields once, with its parsed key
 * arguments, inside one cache modification. Every writer and remover goes through here, so
 * list membership is always decided from each variant's own arguments.
 */
export function forEachVariant(
  cache: ApolloCache<unknown>,
  fieldNames: string | readonly string[],
  visitor: VariantVisitor,
): void {
  const names = typeof fieldNames === 'string' ? [fieldNames] : fieldNames;
  const fields: Record<string, (value: unknown, details: ModifierDetails) => unknown> = {};
  for (const fieldName of names) {
    fields[fieldName] = (value, details) => {
      const next = visitor({
        fieldName: details.fieldName,
        storeFieldName: details.storeFieldName,
        args: parseVariantArgs(details.storeFieldName, details.fieldName),
        value,
        details,
      });
      return next === undefined ? value : next;
    };
  }
  cache.modify({ id: 'ROOT_QUERY', fields: fields as never });
}

/** An argument that names something: present, not null and not empty text. */
export function hasArg(args: VariantArgs, name: string): boolean {
  const value = args[name];
  return value !== undefined && value !== null && value !== '';
}

/** True when every argument of the variant is absent or null. */
export function hasNoArgs(args: VariantArgs): boolean {
  return Object.values(args).every((value) => value === undefined || value === null);
}

/**
 * The id a stored value stands for: a bare id, the id part of a reference's entry key, or an
 * object's `id`. Entries are keyed "<type>:<id>" (no type carries key fields of its own), so
 * the key alone names the id without a read.
 */
export function idOfStored(value: unknown): string | undefined {
  if (value === null || value === undefined) return undefined;
  if (typeof value === 'string') return value;
  if (typeof value === 'number') return String(value);
  if (isReference(value)) {
    const colon = value.__ref.indexOf(':');
    return colon >= 0 ? value.__ref.slice(colon + 1) : undefined;
  }
  if (typeof value === 'object' && 'id' in value) {
    const id = value.id;
    if (typeof id === 'string' || typeof id === 'number') return String(id);
  }
  return undefined;
}

/**
 * Position of the entity in a stored list: by reference key first, then by id, which also
 * finds the same entity stored under another type name (a space "Invitation" that became a
 * "Project").
 */
export function indexOfEntity(list: readonly unknown[], ref: Reference, id: string): number {
  // One pass: an exact key wins; the same id under another type name is the fallback.
  const suffix = `:${id}`;
  let sameId = -1;
  for (let i = 0; i < list.length; i += 1) {
    const item = list[i];
    if (isReference(item)) {
      const key = item.__ref;
      if (key === ref.__ref) return i;
      if (sameId < 0 && key.endsWith(suffix) && key.indexOf(':') === key.length - suffix.length) {
        sameId = i;
      }
    } else if (sameId < 0 && idOfStored(item) === id) {
      sameId = i;
    }
  }
  return sameId;
}

export type ListPlacement = 'front' | 'end';

/**
 * Reconciles one stored list with one entity: a member that is absent goes in at the given
 * end, a present member is replaced by the reference in place (never reordered), and a
 * present non-member is taken out. Returns `undefined` when nothing changes; a stored value
 * that is not a list is left alone.
 */
export function reconcileList(
  value: unknown,
  ref: Reference,
  id: string,
  member: boolean,
  placement: ListPlacement,
): unknown[] | undefined {
  if (!Array.isArray(value)) return undefined;
  const list = value as unknown[];
  const at = indexOfEntity(list, ref, id);
  if (at >= 0) {
    if (!member) return list.filter((item) => idOfStored(item) !== id);
    const item = list[at];
    if (isReference(item) && item.__ref === ref.__ref) return undefined;
    const next = list.slice();
    next[at] = ref;
    return next;
  }
  if (!member) return undefined;
  return placement === 'front' ? [ref, ...list] : [...list, ref];
}

/** Replaces a present entry by the reference; never adds. */
export function replaceInList(value: unknown, ref: Reference, id: string): unknown[] | undefined {
  if (!Array.isArray(value)) return undefined;
  if (indexOfEntity(value as unknown[], ref, id) < 0) return undefined;
  return reconcileList(value, ref, id, true, 'end');
}

/** Takes every entry standing for the id out of a stored list. */
export function removeFromList(value: unknown, id: string): unknown[] | undefined {
  if (!Array.isArray(value)) return undefined;
  const list = value as unknown[];
  const next = list.filter((item) => idOfStored(item) !== id);
  return next.length === list.length ? undefined : next;
}

/**
 * The id of an entry's nested entity as stored: `undefined` when the field is not stored
 * (unknown), `null` when it is stored empty.
 */
export function storedId(
  readField: ReadFieldFunction,
  from: Reference,
  fieldName: string,
): string | null | undefined {
  const value = readField<unknown>(fieldName, from);
  if (value === undefined) return undefined;
  return idOfStored(value) ?? null;
}
