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

  for (const root of ["Query", "Mutation"]) {
    test(`every unmodelled ${root} field refuses with the one answer`, async () => {
      const type = schema.getType(root);
      assert.ok(type instanceof GraphQLObjectType);
      const fields = Object.values(type.getFields()).filter((f) => !implemented.has(`${root}.${f.name}`));
      assert.ok(fields.length > 0);
      for (const field of fields) {
        const entry = field.resolve;
        assert.ok(entry, `${root}.${field.name} has a resolver`);
        await assert.rejects(async () => entry({}, {}, {}, {} as never), { message: TEXT }, `${root}.${field.name}`);
      }
    });
  }

  // The client's realtime hub mounts every subscription at once; one refusal would be
  // retried by the client forever.
  test("every subscription is accepted", () => {
    const type = schema.getSubscriptionType();
    assert.ok(type);
    assert.deepEqual(Object.keys(type.getFields()).filter((name) => !implemented.has(`Subscription.${name}`)), []);
  });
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

  test("an unmodelled mutation over the wire says so", async () => {
    const r = await ada.gql(`mutation DelMessage($id: ID!) { delMessage(id: $id) { id } }`, { id: "x" });
    assert.deepEqual(messages(r), [TEXT]);
  });
});
