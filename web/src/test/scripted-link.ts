import { ApolloLink, Observable, type FetchResult } from '@apollo/client';
import {
  Kind,
  type DocumentNode,
  type FragmentDefinitionNode,
  type OperationDefinitionNode,
  type SelectionSetNode,
} from 'graphql';

export interface Sent {
  operation: string;
  variables: Record<string, unknown>;
  /** Milliseconds since the link was made, by the (possibly fake) clock. */
  at: number;
}

/** What one operation answers: its root field's value, or an Error for a failed read. */
export type Script = Record<string, (variables: Record<string, unknown>) => unknown>;

export interface ScriptedLinkOptions {
  /** Milliseconds before the answer of an operation, by name; default at once. */
  delays?: Record<string, number>;
}

export function complete(
  set: SelectionSetNode,
  value: unknown,
  fragments: Map<string, FragmentDefinitionNode>,
): unknown {
  if (value === null || value === undefined) return null;
  if (Array.isArray(value)) return value.map((v) => complete(set, v, fragments));
  if (typeof value !== 'object') return value;
  const row = value as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  const visit = (s: SelectionSetNode) => {
    for (const sel of s.selections) {
      if (sel.kind === Kind.FIELD) {
        const key = sel.alias?.value ?? sel.name.value;
        const v = key === '__typename' ? (row.__typename ?? 'Unknown') : row[key];
        out[key] = sel.selectionSet ? complete(sel.selectionSet, v, fragments) : (v ?? null);
      } else if (sel.kind === Kind.FRAGMENT_SPREAD) {
        const fragment = fragments.get(sel.name.value);
        if (fragment) visit(fragment.selectionSet);
      } else visit(sel.selectionSet);
    }
  };
  visit(set);
  return out;
}

/**
 * A terminating link that records every operation it is sent and answers from a script:
 * the scripted rows are completed with null for every selected field they lack, so the
 * cache stores whole entries. Unscripted operations answer an empty list.
 */
export function scriptedLink(script: Script, options: ScriptedLinkOptions = {}) {
  const sent: Sent[] = [];
  const start = Date.now();
  const link = new ApolloLink(
    (operation) =>
      new Observable<FetchResult>((observer) => {
        const variables = { ...operation.variables };
        sent.push({ operation: operation.operationName, variables, at: Date.now() - start });
        const doc: DocumentNode = operation.query;
        const op = doc.definitions.find(
          (d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION,
        )!;
        const fragments = new Map(
          doc.definitions
            .filter((d): d is FragmentDefinitionNode => d.kind === Kind.FRAGMENT_DEFINITION)
            .map((d) => [d.name.value, d]),
        );
        const answer = () => {
          const value = script[operation.operationName]?.(variables) ?? [];
          if (value instanceof Error) {
            observer.next({ errors: [{ message: value.message }] } as FetchResult);
            observer.complete();
            return;
          }
          const root = op.selectionSet.selections[0];
          if (root?.kind !== Kind.FIELD) throw new Error('one root field expected');
          const key = root.alias?.value ?? root.name.value;
          const data = {
            [key]: root.selectionSet ? complete(root.selectionSet, value, fragments) : value,
          };
          observer.next({ data });
          observer.complete();
        };
        const delay = options.delays?.[operation.operationName];
        if (delay) {
          const timer = setTimeout(answer, delay);
          return () => clearTimeout(timer);
        }
        answer();
        return undefined;
      }),
  );
  return { link, sent };
}
