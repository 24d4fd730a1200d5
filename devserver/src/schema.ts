import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import {
  buildSchema,
  GraphQLError,
  type GraphQLFieldResolver,
  GraphQLObjectType,
  type GraphQLSchema,
} from 'graphql';
import { accountResolvers } from './resolvers/accounts.js';
import { spaceResolvers } from './resolvers/spaces.js';
import { tagResolvers } from './resolvers/tags.js';
import { linkResolvers } from './resolvers/links.js';
import { chatResolvers } from './resolvers/chats.js';
import { quietResolvers } from './resolvers/quiet.js';
import { searchResolvers } from './resolvers/search.js';
import { signupResolvers } from './resolvers/signup.js';
import { taskResolvers } from './resolvers/tasks.js';
import { templateResolvers } from './resolvers/templates.js';
import { NOT_AVAILABLE_TEXT } from './texts.js';
import type { Resolvers } from './resolvers/types.js';

export const SCHEMA_PATH = fileURLToPath(new URL('../schema.graphql', import.meta.url));

const ROOTS = ['Query', 'Mutation', 'Subscription'];

function notAvailable(): never {
  throw new GraphQLError(NOT_AVAILABLE_TEXT);
}

export function buildServiceSchema(): { schema: GraphQLSchema; implemented: Set<string> } {
  const schema = buildSchema(readFileSync(SCHEMA_PATH, 'utf8'));
  const implemented = new Set<string>();
  const all: Resolvers[] = [
    accountResolvers,
    signupResolvers,
    spaceResolvers,
    taskResolvers,
    tagResolvers,
    templateResolvers,
    linkResolvers,
    chatResolvers,
    searchResolvers,
    quietResolvers,
  ];
  for (const resolvers of all) {
    for (const [typeName, fields] of Object.entries(resolvers)) {
      const type = schema.getType(typeName);
      if (!(type instanceof GraphQLObjectType))
        throw new Error(`resolvers name an unknown type ${typeName}`);
      const defs = type.getFields();
      for (const [fieldName, impl] of Object.entries(fields)) {
        const field = defs[fieldName];
        if (!field) throw new Error(`resolvers name an unknown field ${typeName}.${fieldName}`);
        if (typeof impl === 'function')
          field.resolve = impl as GraphQLFieldResolver<unknown, unknown>;
        else {
          field.subscribe = impl.subscribe as GraphQLFieldResolver<unknown, unknown>;
          field.resolve = (impl.resolve ?? ((payload: unknown) => payload)) as GraphQLFieldResolver<
            unknown,
            unknown
          >;
        }
        if (ROOTS.includes(typeName)) implemented.add(`${typeName}.${fieldName}`);
      }
    }
  }
  // Every operation of the contract answers, even those this service does not model.
  for (const name of ROOTS) {
    const type = schema.getType(name);
    if (!(type instanceof GraphQLObjectType)) continue;
    for (const field of Object.values(type.getFields())) {
      if (implemented.has(`${name}.${field.name}`)) continue;
      field.resolve = notAvailable;
      if (name === 'Subscription') field.subscribe = notAvailable;
    }
  }
  return { schema, implemented };
}
