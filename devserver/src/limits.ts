import { costLimitRule } from '@escape.tech/graphql-armor-cost-limit';
import { maxAliasesRule } from '@escape.tech/graphql-armor-max-aliases';
import { maxDepthRule } from '@escape.tech/graphql-armor-max-depth';
import {
  type DocumentNode,
  GraphQLError,
  type GraphQLSchema,
  parse,
  validate,
  type ValidationContext,
  type ValidationRule,
} from 'graphql';

// Bounds on the work one operation may ask for, checked before it runs, so that a deeply
// nested or very wide request is refused at once instead of holding the process for
// minutes. The client's own operations stay well inside them (their deepest selection is
// 9 levels, the costliest about 1600, the longest about 260 tokens and 1.5 kB).
export const LIMITS = {
  // Characters of the document, checked before it is even parsed.
  length: 64 * 1024,
  tokens: 2000,
  depth: 12,
  aliases: 20,
  cost: 5000,
} as const;

// The rules report into the validation like any other rule instead of throwing, and
// without the "Syntax Error" prefix they put on a document that is well formed.
const report = [
  (context: ValidationContext | null, error: GraphQLError): void => {
    context?.reportError(new GraphQLError(error.message.replace(/^Syntax Error: /, '')));
  },
];
const asRule = { propagateOnRejection: false, onReject: report };

const LIMIT_RULES: ValidationRule[] = [
  maxDepthRule({ n: LIMITS.depth, ...asRule }),
  maxAliasesRule({ n: LIMITS.aliases, ...asRule }),
  costLimitRule({ maxCost: LIMITS.cost, ...asRule }),
];

export type Prepared =
  | { document: DocumentNode; errors?: undefined }
  | { document?: undefined; errors: readonly GraphQLError[] };

// Parses and validates one operation's text, refusing it first by length, then by tokens
// while parsing, then by the limits above, before the schema's own rules run (some of which
// take time that grows with the square of the selection).
export function prepare(schema: GraphQLSchema, text: string): Prepared {
  if (text.length > LIMITS.length) {
    return {
      errors: [new GraphQLError(`Document too long: more than ${LIMITS.length} characters`)],
    };
  }
  let document: DocumentNode;
  try {
    document = parse(text, { maxTokens: LIMITS.tokens });
  } catch (error) {
    return { errors: [error instanceof GraphQLError ? error : new GraphQLError(String(error))] };
  }
  const limited = validate(schema, document, LIMIT_RULES);
  if (limited.length) return { errors: limited };
  const invalid = validate(schema, document);
  return invalid.length ? { errors: invalid } : { document };
}
