// The web's operation catalogue, as the client sends it, and the contract it pins.
import { register } from 'node:module';
import type { DocumentNode } from 'graphql';

// The catalogue imports gql from @apollo/client, whose package root is CommonJS
// without named exports under Node; its ESM core build carries the same gql.
const hook = `export async function resolve(specifier, context, next) {
  return next(specifier === "@apollo/client" ? "@apollo/client/core/index.js" : specifier, context);
}`;
register(`data:text/javascript,${encodeURIComponent(hook)}`);

// Computed paths keep the web's sources out of this package's typecheck.
const CATALOGUE = new URL('../../web/src/js/queries/index.ts', import.meta.url).href;
const CONTRACT = new URL('../../web/src/js/queries/operation-contract.ts', import.meta.url).href;
const exported = (await import(CATALOGUE)) as Record<string, DocumentNode>;

/** Every operation constant, by name; the lower-case exports are fragments. */
export const operations: Array<[string, DocumentNode]> = Object.entries(exported).filter(([name]) =>
  /^[A-Z][A-Z0-9_]*$/.test(name),
);

/** The client's table of the wire contract: constant, kind, operation name, declared variables, root field, selection. */
export type ContractRow = [
  string,
  'query' | 'mutation' | 'subscription',
  string,
  string,
  string,
  string | null,
];
export const { OPERATIONS: contract } = (await import(CONTRACT)) as { OPERATIONS: ContractRow[] };
