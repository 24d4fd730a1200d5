// The page's only link. While the cache is written it answers from the generated board; then
// it sends nothing: a query's network half waits until the driver lets it through (after the
// paint is measured) and then gets the rows the cache already holds, so the board stays as
// loaded; a task edit waits too, and gets the row the client showed optimistically.
import { ApolloLink, Observable, type FetchResult, type Operation } from '@apollo/client';
import type { ApolloClient, NormalizedCacheObject } from '@apollo/client';
import { optimisticEdit } from '../../src/hooks/tasks/use-task-update';
import type { EdiTaskVariables } from '../../src/js/types';
import { type Script, scriptedLink } from '../../src/test/scripted-link';

export interface BenchLink {
  link: ApolloLink;
  /** From now on nothing is answered until allowed. */
  seal: () => void;
  /** Answers the waiting queries, and later ones at once. */
  answerQueries: () => void;
  /** Delivers the waiting edit answers. */
  answerEdits: () => void;
  /** Operations sent since the seal, with their variables. */
  sent: string[];
}

export function benchLink(
  script: Script,
  client: () => ApolloClient<NormalizedCacheObject> | undefined,
): BenchLink {
  const scripted = scriptedLink(script);
  let sealed = false;
  let queriesOpen = false;
  const sent: string[] = [];
  let queries: (() => void)[] = [];
  let edits: (() => void)[] = [];
  const fromScript = (operation: Operation) => scripted.link.request(operation)!;

  const link = new ApolloLink((operation) => {
    if (!sealed || (queriesOpen && operation.operationName !== 'EdiTask')) {
      return fromScript(operation);
    }
    sent.push(`${operation.operationName} ${JSON.stringify(operation.variables)}`);
    return new Observable<FetchResult>((observer) => {
      if (operation.operationName === 'EdiTask') {
        const current = client();
        const data = current && optimisticEdit(current, operation.variables as EdiTaskVariables);
        edits.push(() => {
          observer.next({ data: data ?? null });
          observer.complete();
        });
      } else {
        queries.push(() => {
          fromScript(operation).subscribe(observer);
        });
      }
    });
  });
  const flush = (list: (() => void)[]) => list.forEach((answer) => answer());
  return {
    link,
    seal: () => {
      sealed = true;
    },
    answerQueries: () => {
      queriesOpen = true;
      flush(queries);
      queries = [];
    },
    answerEdits: () => {
      flush(edits);
      edits = [];
    },
    sent,
  };
}
