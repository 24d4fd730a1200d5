import {
  ApolloLink,
  Observable,
  split,
  type ApolloClient,
  type DocumentNode,
  type FetchResult,
  type Observer,
} from '@apollo/client';
import { getMainDefinition } from '@apollo/client/utilities';
import {
  Kind,
  OperationTypeNode,
  type FragmentDefinitionNode,
  type OperationDefinitionNode,
  type SelectionSetNode,
} from 'graphql';
import { complete, scriptedLink, type Script } from './scripted-link';

interface Shape {
  root: string;
  selection: SelectionSetNode | undefined;
  fragments: Map<string, FragmentDefinitionNode>;
}

function shapeOf(doc: DocumentNode): Shape {
  const op = doc.definitions.find(
    (d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION,
  )!;
  const root = op.selectionSet.selections[0];
  if (root?.kind !== Kind.FIELD) throw new Error('one root field expected');
  return {
    root: root.alias?.value ?? root.name.value,
    selection: root.selectionSet,
    fragments: new Map(
      doc.definitions
        .filter((d): d is FragmentDefinitionNode => d.kind === Kind.FRAGMENT_DEFINITION)
        .map((d) => [d.name.value, d]),
    ),
  };
}

interface Open {
  operation: string;
  variables: Record<string, unknown>;
  shape: Shape;
  observer: Observer<FetchResult>;
}

/**
 * The service's side of the subscriptions, scripted: every subscription the client starts
 * stays open until it is torn down, and `emit` pushes one event to the open ones of that root
 * field, completed with null for every selected field the payload lacks. Queries and
 * mutations are answered from `script` as `scriptedLink` does.
 */
export function subscriptionLink(script: Script = {}) {
  const answered = scriptedLink(script);
  const open = new Set<Open>();
  const started: { operation: string; variables: Record<string, unknown> }[] = [];
  const subscriptions = new ApolloLink(
    (operation) =>
      new Observable<FetchResult>((observer) => {
        const entry: Open = {
          operation: operation.operationName,
          variables: { ...operation.variables },
          shape: shapeOf(operation.query),
          observer,
        };
        started.push({ operation: entry.operation, variables: entry.variables });
        open.add(entry);
        return () => open.delete(entry);
      }),
  );
  const link = split(
    ({ query }) => {
      const def = getMainDefinition(query);
      return (
        def.kind === Kind.OPERATION_DEFINITION && def.operation === OperationTypeNode.SUBSCRIPTION
      );
    },
    subscriptions,
    answered.link,
  );
  return {
    link,
    sent: answered.sent,
    started,
    /** Names of the subscriptions open now, sorted. */
    openNow: () => [...open].map((entry) => entry.operation).sort(),
    variablesOf: (operation: string) =>
      [...open].find((entry) => entry.operation === operation)?.variables,
    emit(root: string, payload: unknown): number {
      let delivered = 0;
      for (const entry of [...open]) {
        if (entry.shape.root !== root) continue;
        const value = entry.shape.selection
          ? complete(entry.shape.selection, payload, entry.shape.fragments)
          : payload;
        entry.observer.next?.({ data: { [root]: value } });
        delivered += 1;
      }
      return delivered;
    },
  };
}

/** Stores `value` as the answer of `query`, with null for every selected field it lacks. */
export function storeAnswer(
  client: ApolloClient<unknown>,
  query: DocumentNode,
  value: unknown,
  variables?: Record<string, unknown>,
): void {
  // The cache's own form of the query selects `__typename`, which fragments need to match.
  const shape = shapeOf(client.cache.transformDocument(query));
  const data = {
    [shape.root]: shape.selection ? complete(shape.selection, value, shape.fragments) : value,
  };
  client.writeQuery({ query, variables, data });
}
