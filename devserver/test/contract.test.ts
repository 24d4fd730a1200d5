import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { type DocumentNode, Kind, type OperationDefinitionNode, parse, validate, visit } from "graphql";
import { buildServiceSchema } from "../src/schema.js";
import { FRAGMENTS, OPERATIONS } from "./client-operations.js";

const { schema } = buildServiceSchema();
const fragments = new Map(parse(FRAGMENTS).definitions.map((d) => [(d as { name: { value: string } }).name.value, d]));

// An operation document carries only the fragments it spreads, as the client sends it.
function withFragments(text: string): DocumentNode {
  const doc = parse(text);
  const needed = new Set<string>();
  const walk = (node: unknown) =>
    visit(node as DocumentNode, {
      FragmentSpread(spread) {
        if (needed.has(spread.name.value)) return;
        needed.add(spread.name.value);
        walk(fragments.get(spread.name.value));
      },
    });
  walk(doc);
  return { ...doc, definitions: [...doc.definitions, ...[...needed].map((n) => fragments.get(n)!)] } as DocumentNode;
}

describe("the client's operations against schema.graphql", () => {
  for (const [name, kind, root, text] of OPERATIONS) {
    test(`${name} is a ${kind} on ${root} and validates`, () => {
      const doc = withFragments(text);
      const op = doc.definitions.find((d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION)!;
      assert.equal(op.name?.value, name);
      assert.equal(op.operation, kind);
      const field = op.selectionSet.selections[0];
      assert.equal(field?.kind === Kind.FIELD ? field.name.value : null, root);
      assert.deepEqual(validate(schema, doc).map((e) => e.message), []);
    });
  }

  test("every root field of the schema is one the client sends", () => {
    const sent = new Set(OPERATIONS.map(([, kind, root]) => `${kind}.${root}`));
    const declared = (["query", "mutation", "subscription"] as const).flatMap((kind) => {
      const type = kind === "query" ? schema.getQueryType() : kind === "mutation" ? schema.getMutationType() : schema.getSubscriptionType();
      return Object.keys(type?.getFields() ?? {}).map((f) => `${kind}.${f}`);
    });
    assert.deepEqual(declared.filter((f) => !sent.has(f)), []);
  });

  for (const [label, text] of [
    ["a required argument left out", `mutation { setTask { id } }`],
    ["a nullable variable for a required argument", `mutation M($name: String) { setTask(name: $name) { id } }`],
    ["a field the service does not have", `query { getUser { id password } }`],
  ] as const) {
    test(`${label} does not validate`, () => {
      assert.notDeepEqual(validate(schema, parse(text)), []);
    });
  }
});
