import {
  type ApolloClient,
  type ApolloError,
  type DocumentNode,
  type OperationVariables,
  useApolloClient,
} from '@apollo/client';
import { useMemo, useSyncExternalStore } from 'react';

export interface SharedQueryResult<T> {
  data: T | undefined;
  loading: boolean;
  error: ApolloError | undefined;
}

interface Entry<T> {
  result: SharedQueryResult<T>;
  subscribe: (listener: () => void) => () => void;
  getSnapshot: () => SharedQueryResult<T>;
}

type Entries = Map<string, Entry<unknown>>;

const SKIPPED: SharedQueryResult<never> = { data: undefined, loading: false, error: undefined };
const skippedEntry: Entry<never> = {
  result: SKIPPED,
  subscribe: () => () => {},
  getSnapshot: () => SKIPPED,
};

const registry = new WeakMap<ApolloClient<unknown>, WeakMap<DocumentNode, Entries>>();

function entriesOf(client: ApolloClient<unknown>, query: DocumentNode): Entries {
  let byQuery = registry.get(client);
  if (!byQuery) registry.set(client, (byQuery = new WeakMap()));
  let entries = byQuery.get(query);
  if (!entries) byQuery.set(query, (entries = new Map<string, Entry<unknown>>()));
  return entries;
}

function createEntry<T>(
  client: ApolloClient<unknown>,
  query: DocumentNode,
  variables: OperationVariables | undefined,
  entries: Entries,
  key: string,
): Entry<T> {
  // What the cache holds already, without registering a query until somebody subscribes.
  const cached = (client.readQuery<T>({ query, variables }, true) ?? undefined) as T | undefined;
  const listeners = new Set<() => void>();
  let stop: (() => void) | null = null;
  const entry: Entry<T> = {
    result: { data: cached, loading: cached === undefined, error: undefined },
    getSnapshot: () => entry.result,
    subscribe: (listener) => {
      listeners.add(listener);
      if (!stop) {
        const set = (next: SharedQueryResult<T>) => {
          const last = entry.result;
          if (next.data === last.data && next.loading === last.loading && next.error === last.error)
            return;
          entry.result = next;
          listeners.forEach((notify) => notify());
        };
        const subscription = client
          .watchQuery<T>({ query, variables, fetchPolicy: 'cache-first' })
          .subscribe({
            next: ({ data, loading, error }) =>
              set({ data: data ?? entry.result.data, loading, error }),
            error: (error: ApolloError) => {
              // A failed read ends the watch: the next subscriber starts a fresh one.
              if (entries.get(key) === entry) entries.delete(key);
              set({ data: entry.result.data, loading: false, error });
            },
          });
        stop = () => subscription.unsubscribe();
      }
      return () => {
        listeners.delete(listener);
        if (listeners.size > 0) return;
        stop?.();
        stop = null;
        if (entries.get(key) === entry) entries.delete(key);
      };
    },
  };
  return entry;
}

/**
 * A cache-first query read by many components at once (every card of a board, say) through
 * one watch per query and variables instead of one per component: each reader only
 * subscribes to the shared result. Its data, loading and error are those of `useQuery`.
 */
export function useSharedQuery<T>(
  query: DocumentNode,
  { variables, skip = false }: { variables?: OperationVariables; skip?: boolean } = {},
): SharedQueryResult<T> {
  const client = useApolloClient() as ApolloClient<unknown>;
  const key = JSON.stringify(variables ?? {});
  // A reader keeps its entry: after a failed read, only a reader that comes later asks again.
  const entry = useMemo(() => {
    if (skip) return skippedEntry as Entry<T>;
    const entries = entriesOf(client, query);
    const known = entries.get(key) as Entry<T> | undefined;
    if (known) return known;
    const made = createEntry<T>(client, query, variables, entries, key);
    entries.set(key, made);
    return made;
    // The variables are compared by their text.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [client, query, key, skip]);
  return useSyncExternalStore(entry.subscribe, entry.getSnapshot);
}
