import type { Ctx } from '../context.js';

// Resolvers are loosely typed at the edge: the schema file is the contract and the
// graphql runtime checks every answer against it.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type FieldFn = (parent: any, args: any, ctx: Ctx) => unknown;
export interface SubscriptionField {
  subscribe: FieldFn;
  resolve?: FieldFn;
}
export type Resolvers = Record<string, Record<string, FieldFn | SubscriptionField>>;
