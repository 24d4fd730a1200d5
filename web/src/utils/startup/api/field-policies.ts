import { isReference } from '@apollo/client';
import type { FieldFunctionOptions, FieldPolicy, TypePolicies } from '@apollo/client';
import { byPosition } from '../../helpers/positions';

type List = readonly unknown[];

/** The key by which two list items are the same entity: a reference's cache key, else the item's `id`. */
function itemKey(item: unknown): string | undefined {
  if (isReference(item)) return item.__ref;
  if (item !== null && typeof item === 'object' && 'id' in item) {
    const id = item.id;
    if (typeof id === 'string' || typeof id === 'number') return String(id);
  }
  return undefined;
}

/** Appends the items whose key is not yet in `base`; keyless items always go in. */
function appendUnseenInto(base: unknown[], incoming: List): unknown[] {
  const seen = new Set<string>();
  for (const item of base) {
    const key = itemKey(item);
    if (key !== undefined) seen.add(key);
  }
  for (const item of incoming) {
    const key = itemKey(item);
    if (key === undefined) {
      base.push(item);
    } else if (!seen.has(key)) {
      seen.add(key);
      base.push(item);
    }
  }
  return base;
}

/** A first page (offset 0 or absent) replaces the list, so a refetch never keeps stale rows. */
export function offsetPagingMerge(offsetArg: string) {
  return (
    existing: List | undefined,
    incoming: List,
    { args }: FieldFunctionOptions,
  ): unknown[] => {
    const raw: unknown = args?.[offsetArg];
    const offset = typeof raw === 'number' ? raw : 0;
    const base = offset > 0 && existing ? existing.slice() : [];
    return appendUnseenInto(base, incoming);
  };
}

/** Keeps what the writers placed in the list, whatever the paging arguments. */
export function appendUnseenMerge(existing: List | undefined, incoming: List): unknown[] {
  return appendUnseenInto(existing ? existing.slice() : [], incoming);
}

export function replaceMerge(_existing: List | undefined, incoming: List): List {
  return incoming;
}

/** Subscription payloads and old snapshots can bring in deleted entities; no list shows them. */
export function hideSoftDeleted(
  existing: List | undefined,
  options: FieldFunctionOptions,
): List | undefined {
  if (!existing) return existing;
  return existing.filter((item) => !isDeleted(item, options));
}

function isDeleted(item: unknown, { readField }: FieldFunctionOptions): boolean {
  if (item === null || typeof item !== 'object') return false;
  const deletedAt = readField<unknown>('deletedAt', item as Parameters<typeof readField>[1]);
  return deletedAt !== undefined && deletedAt !== null && deletedAt !== '';
}

/**
 * A task list, deleted tasks hidden. A read that names `head` and `headBy` (client-only
 * arguments, never sent) gets the first `head` tasks in the order of the position field
 * `headBy` only, and the cache then reads the fields of those tasks only.
 */
export function readTaskList(
  existing: List | undefined,
  options: FieldFunctionOptions,
): List | undefined {
  const { args, readField } = options;
  const head: unknown = args?.head;
  const by: unknown = args?.headBy;
  if (!existing || typeof head !== 'number' || typeof by !== 'string') {
    return hideSoftDeleted(existing, options);
  }
  const rows = existing.map((item) => {
    const from = item as Parameters<typeof readField>[1];
    // A stored row's reference orders as its id does (one type, one prefix), unread.
    const id = isReference(item) ? item.__ref : readField('id', from);
    return { item, id, [by]: readField(by, from) };
  });
  rows.sort(byPosition(by));
  // Only the rows up to the head's end are asked whether they are deleted: one beyond it
  // changes nothing in the head, deleted or not.
  const kept: unknown[] = [];
  for (const { item } of rows) {
    if (kept.length >= head) break;
    if (!isDeleted(item, options)) kept.push(item);
  }
  return kept;
}

/** Key arguments of the root-query list fields that do not key on all their arguments. */
export const LIST_KEY_ARGS = {
  getTasksNew: [
    'project',
    'stateProject',
    'assignees',
    'duedate',
    'sort',
    'sortDirection',
    'name',
    'onlyChat',
    'parentTask',
  ],
  getWalls: ['project', 'folder'],
  getMessages: ['project', 'task', 'privat', 'meetingroom'],
  getNotifications: ['project'],
} as const;

/** Lists keyed on all their arguments, replaced by each answer, with deleted entries hidden. */
export const REPLACED_SOFT_DELETE_LISTS = [
  'getFiles',
  'getFolders',
  'getProjects',
  'getEvents',
  'getTags',
  'getTemplates',
] as const;

/**
 * Keys on every argument passed. A policy with a merge or read function but no `keyArgs`
 * would otherwise key on none, folding every variant into one list.
 */
export function allArgs(args: Record<string, unknown> | null): string[] | false {
  const names = args ? Object.keys(args).sort() : [];
  return names.length > 0 ? names : false;
}

function queryFields(): Record<string, FieldPolicy> {
  const fields: Record<string, FieldPolicy> = {
    getTasksNew: {
      keyArgs: [...LIST_KEY_ARGS.getTasksNew],
      merge: offsetPagingMerge('skip'),
      read: readTaskList,
    },
    getWalls: {
      keyArgs: [...LIST_KEY_ARGS.getWalls],
      merge: offsetPagingMerge('offset'),
      read: hideSoftDeleted,
    },
    getMessages: { keyArgs: [...LIST_KEY_ARGS.getMessages], merge: appendUnseenMerge },
    getNotifications: { keyArgs: [...LIST_KEY_ARGS.getNotifications], merge: appendUnseenMerge },
  };
  for (const name of REPLACED_SOFT_DELETE_LISTS) {
    fields[name] = { keyArgs: allArgs, merge: replaceMerge, read: hideSoftDeleted };
  }
  return fields;
}

/**
 * Lists inside an entity that every answer carries whole (members, assignees, tags, ...):
 * the incoming list replaces the stored one. The cache would do the same without a policy,
 * but it warns of lost data whenever such a list shrinks.
 */
export const REPLACED_NESTED_LISTS = {
  Calendar: ['synced'],
  DocumentVersion: ['authors'],
  Event: ['usersAccepted', 'usersInvited', 'usersRejected'],
  GithubInstallation: ['repositories'],
  Message: ['entities', 'reactions', 'replies'],
  Privat: ['users'],
  Project: ['users'],
  RecentActivity: ['docs', 'files'],
  Stats: ['teamTasks'],
  Task: ['files', 'followers', 'githubLinks', 'subtasks', 'tags', 'trackingTimes', 'users'],
  Team: ['users'],
  Template: ['docs', 'lists', 'spaces', 'tasks'],
  User: ['settings'],
  Videocall: ['users'],
} as const satisfies Record<string, readonly string[]>;

/**
 * Objects without an id of their own, stored inside their parent: an answer that selects
 * fewer of their fields updates those and keeps the others.
 */
export const MERGED_NESTED_OBJECTS = {
  Meeting: ['mediaPlacement'],
  Task: ['length'],
  Team: ['onboarding'],
  User: ['onboardingChecklist'],
  Videocall: ['attendee', 'meeting'],
} as const satisfies Record<string, readonly string[]>;

function nestedPolicies(): TypePolicies {
  const policies: Record<string, { fields: Record<string, FieldPolicy> }> = {};
  const add = (table: Record<string, readonly string[]>, policy: () => FieldPolicy) => {
    for (const [type, fields] of Object.entries(table)) {
      const entry = (policies[type] ??= { fields: {} });
      for (const field of fields) entry.fields[field] = policy();
    }
  };
  add(REPLACED_NESTED_LISTS, () => ({ merge: replaceMerge }));
  add(MERGED_NESTED_OBJECTS, () => ({ merge: true }));
  return policies;
}

/**
 * Entities are stored under "<__typename>:<id>", Apollo's default identity, so no type
 * needs key fields of its own. The root query's lists carry their paging and filters;
 * lists and id-less objects inside entities say how an answer replaces them.
 */
export function createTypePolicies(): TypePolicies {
  return { ...nestedPolicies(), Query: { fields: queryFields() } };
}
