import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { type DocumentNode, GraphQLObjectType, print } from "graphql";
import { buildServiceSchema } from "../src/schema.js";
import type { DevServer } from "../src/server.js";
import { operations } from "./catalogue.js";
import { ADA, messages, type Session, signedIn, start } from "./helpers.js";

const TEXT = "not available in the development service";

function operation(constant: string): string {
  const found = operations.find(([name]) => name === constant);
  assert.ok(found, `${constant} is in the catalogue`);
  return print(found[1] as DocumentNode);
}

describe("root fields this service does not model", () => {
  const { schema, implemented } = buildServiceSchema();

  for (const root of ["Query", "Mutation", "Subscription"]) {
    test(`every unmodelled ${root} field refuses with the one answer`, async () => {
      const type = schema.getType(root);
      assert.ok(type instanceof GraphQLObjectType);
      const fields = Object.values(type.getFields()).filter((f) => !implemented.has(`${root}.${f.name}`));
      assert.ok(fields.length > 0);
      for (const field of fields) {
        const entry = root === "Subscription" ? field.subscribe : field.resolve;
        assert.ok(entry, `${root}.${field.name} has a resolver`);
        await assert.rejects(async () => entry({}, {}, {}, {} as never), { message: TEXT }, `${root}.${field.name}`);
      }
    });
  }
});

describe("an unmodelled operation over the wire", () => {
  let server: DevServer;
  let ada: Session;
  before(async () => {
    server = await start();
    ada = await signedIn(server, ADA);
  });
  after(() => server.close());

  test("GetWalls answers the not-available error", async () => {
    const r = await ada.gql(operation("GET_WALLS"));
    assert.deepEqual(messages(r), [TEXT]);
  });

  test("SubMessage is refused on the websocket", async () => {
    const client = ada.subscriptions();
    try {
      const errors = await new Promise<unknown>((resolve) => {
        client.subscribe({ query: operation("SUB_MESSAGE") }, { next: (v) => v.errors && resolve(v.errors), error: resolve, complete: () => resolve("completed") });
      });
      assert.match(JSON.stringify(errors), new RegExp(TEXT));
    } finally {
      await client.dispose();
    }
  });
});
