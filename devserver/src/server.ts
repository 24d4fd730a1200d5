import { existsSync } from "node:fs";
import { createServer as createHttpServer, type IncomingMessage, type Server, type ServerResponse } from "node:http";
import { createServer as createHttpsServer } from "node:https";
import type { AddressInfo } from "node:net";
import { execute, getOperationAST, type GraphQLSchema, parse, subscribe, validate } from "graphql";
import { useServer } from "graphql-ws/use/ws";
import { WebSocketServer, type WebSocket } from "ws";
import { parseBrainBody, pickScript, streamBrain } from "./brain.js";
import { ensureCertificate } from "./cert.js";
import type { CookieJar, Ctx, Services } from "./context.js";
import { ACCESS_COOKIE, parseCookies } from "./cookies.js";
import { EventHub } from "./events.js";
import { buildServiceSchema } from "./schema.js";
import { oauthStart, type OAuthProvider } from "./oauth.js";
import { Sessions, TOKEN_EXPIRED } from "./sessions.js";
import { serveStatic } from "./static.js";
import { seedDemo } from "./seed.js";
import { emptyStore, userByEmail } from "./store.js";
import { injectEvent } from "./inject.js";

export interface Options {
  host: string;
  port: number;
  https: boolean;
  testMode: boolean;
  seed: "demo" | "empty";
  // Access-token lifetime; short values are accepted only in test mode.
  tokenTtlSeconds: number;
  webRoot: string | null;
}

export interface DevServer {
  url: string;
  wsUrl: string;
  services: Services;
  close(): Promise<void>;
}

const MAX_BODY = 10 * 1024 * 1024;

// What the service received, kept in test mode so that tests can count a client's
// requests: operations by HTTP, subscriptions, and every websocket attempt with its fate
// ("cut" before the handshake by the refuse control, "refused" at connection_init for its
// token, "accepted").
export type Received =
  | { kind: "http"; operation: string | null }
  | { kind: "subscribe"; operation: string | null }
  | { kind: "socket"; outcome: "cut" | "refused" | "accepted" };
const MIN_TTL_OUTSIDE_TESTS = 60;

function readBody(req: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    let size = 0;
    const chunks: Buffer[] = [];
    req.on("data", (c: Buffer) => {
      size += c.length;
      if (size > MAX_BODY) {
        reject(new Error("body too large"));
        req.destroy();
      } else chunks.push(c);
    });
    req.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    req.on("error", reject);
  });
}

function json(res: ServerResponse, status: number, body: unknown, headers: Record<string, string | string[]> = {}): void {
  res.writeHead(status, { "content-type": "application/json; charset=utf-8", ...headers });
  res.end(JSON.stringify(body));
}

// Pages served from another loopback port (a web dev server) may call with cookies;
// no other origin may.
function corsHeaders(req: IncomingMessage): Record<string, string> {
  const origin = req.headers.origin;
  if (!origin || !/^https?:\/\/(localhost|127\.0\.0\.1)(:\d+)?$/.test(origin)) return {};
  return {
    "access-control-allow-origin": origin,
    "access-control-allow-credentials": "true",
    "access-control-allow-headers": "content-type",
    "access-control-allow-methods": "POST, GET, OPTIONS",
    vary: "Origin",
  };
}

function identify(services: Services, token: string | undefined): Pick<Ctx, "session" | "viewer" | "authError"> {
  const verified = services.sessions.verify(token);
  if (!verified.ok) return { session: null, viewer: null, authError: verified.message };
  const viewer = services.store.users.get(verified.session.userId) ?? null;
  return { session: viewer ? verified.session : null, viewer, authError: viewer ? "" : TOKEN_EXPIRED };
}

export async function startDevServer(options: Options): Promise<DevServer> {
  const tokenTtl = options.testMode ? options.tokenTtlSeconds : Math.max(options.tokenTtlSeconds, MIN_TTL_OUTSIDE_TESTS);
  const store = emptyStore();
  if (options.seed === "demo") seedDemo(store);
  const sessions = new Sessions(tokenTtl * 1000, 30 * 24 * 3600 * 1000);
  const services: Services = {
    store,
    sessions,
    events: new EventHub((id) => sessions.isLive(id)),
    secureCookies: options.https,
  };
  const { schema } = buildServiceSchema();
  const sockets = new Set<{ ws: WebSocket; userId: string }>();
  const received: Received[] = [];
  const record = (entry: Received): void => {
    if (options.testMode) received.push(entry);
  };
  // Test controls: cut every new websocket before its handshake, and hold back the answers
  // of named operations by some milliseconds.
  let refuseSockets = false;
  const delays = new Map<string, number>();

  const handler = (req: IncomingMessage, res: ServerResponse): void => {
    handle(req, res).catch((error: unknown) => {
      if (!res.headersSent) json(res, 500, { errors: [{ message: String(error instanceof Error ? error.message : error) }] });
      else res.end();
    });
  };

  async function handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const url = new URL(req.url ?? "/", "http://localhost");
    const cors = corsHeaders(req);
    if (req.method === "OPTIONS") {
      res.writeHead(204, cors).end();
      return;
    }
    if (url.pathname.startsWith("/__test/")) {
      if (!options.testMode) return json(res, 404, { error: "Not found" });
      return testControl(req, res, url);
    }
    if (req.method === "POST" && url.pathname === "/") return graphqlOverHttp(req, res, cors);
    if (req.method === "POST" && url.pathname === "/api/brain") return brain(req, res, cors);
    const oauth = /^\/api\/oauth\/(google|apple)\/start$/.exec(url.pathname);
    if (req.method === "GET" && oauth) return oauthStart(services, oauth[1] as OAuthProvider, req, res, url);
    if (req.method === "GET" || req.method === "HEAD") {
      if (options.webRoot && existsSync(options.webRoot)) return serveStatic(options.webRoot, url.pathname, res);
      if (url.pathname === "/") {
        res.writeHead(200, { "content-type": "text/plain; charset=utf-8" }).end("Halvenrod development service: GraphQL by POST at /\n");
        return;
      }
      res.writeHead(404).end("Not found");
      return;
    }
    res.writeHead(405, cors).end("Method not allowed");
  }

  async function graphqlOverHttp(req: IncomingMessage, res: ServerResponse, cors: Record<string, string>): Promise<void> {
    let body: { query?: unknown; variables?: unknown; operationName?: unknown };
    try {
      body = JSON.parse(await readBody(req)) as typeof body;
    } catch {
      return json(res, 400, { errors: [{ message: "Body must be JSON" }] }, cors);
    }
    if (typeof body.query !== "string") return json(res, 400, { errors: [{ message: "Missing query" }] }, cors);
    let document;
    try {
      document = parse(body.query);
    } catch (error) {
      return json(res, 400, { errors: [error] }, cors);
    }
    const errors = validate(schema, document);
    if (errors.length) return json(res, 400, { errors }, cors);
    const operation = getOperationAST(document, typeof body.operationName === "string" ? body.operationName : undefined);
    if (operation?.operation === "subscription") return json(res, 400, { errors: [{ message: "Subscriptions go over the websocket" }] }, cors);
    const operationName = operation?.name?.value ?? null;
    record({ kind: "http", operation: operationName });
    const delay = operationName ? delays.get(operationName) : undefined;
    if (delay) await new Promise((resolve) => setTimeout(resolve, delay));
    const incoming = parseCookies(req.headers.cookie);
    const cookies: CookieJar = { incoming, outgoing: [] };
    const ctx: Ctx = { services, cookies, ...identify(services, incoming[ACCESS_COOKIE]) };
    const result = await execute({
      schema,
      document,
      contextValue: ctx,
      variableValues: (body.variables as Record<string, unknown> | null) ?? undefined,
      operationName: typeof body.operationName === "string" ? body.operationName : undefined,
    });
    json(res, 200, result, { ...cors, ...(cookies.outgoing.length ? { "set-cookie": cookies.outgoing } : {}) });
  }

  async function brain(req: IncomingMessage, res: ServerResponse, cors: Record<string, string>): Promise<void> {
    const { viewer, authError } = identify(services, parseCookies(req.headers.cookie)[ACCESS_COOKIE]);
    const raw = await readBody(req);
    if (!viewer) return json(res, 401, { error: authError }, cors);
    const body = parseBrainBody(raw);
    if (!body) return json(res, 400, { error: "Body must be JSON with a message" }, cors);
    await streamBrain(res, cors, pickScript(body.message, options.testMode), viewer, body);
  }

  async function testControl(req: IncomingMessage, res: ServerResponse, url: URL): Promise<void> {
    const raw = req.method === "POST" ? await readBody(req) : "";
    const body = (raw ? JSON.parse(raw) : {}) as Record<string, unknown>;
    switch (`${req.method} ${url.pathname}`) {
      case "POST /__test/expire-token": {
        const user = (body.email ? userByEmail(store, body.email) : undefined);
        const count = services.sessions.expire({ token: body.token as string | undefined, userId: user?.id });
        return json(res, 200, { expired: count });
      }
      case "POST /__test/drop-sockets": {
        const user = (body.email ? userByEmail(store, body.email) : undefined);
        let dropped = 0;
        for (const s of sockets) {
          if (body.email && s.userId !== user?.id) continue;
          s.ws.terminate();
          dropped++;
        }
        return json(res, 200, { dropped });
      }
      case "POST /__test/inject-event": {
        const outcome = injectEvent(services, body);
        return "error" in outcome ? json(res, outcome.status, { error: outcome.error }) : json(res, 200, outcome);
      }
      case "POST /__test/refuse-sockets":
        refuseSockets = body.on === true;
        return json(res, 200, { refusing: refuseSockets });
      case "POST /__test/delay-operation": {
        const name = typeof body.operationName === "string" ? body.operationName : "";
        const ms = Number(body.ms ?? 0);
        if (!name || !(ms >= 0) || ms > 60_000) return json(res, 400, { error: "operationName and ms (0 to 60000) are needed" });
        if (ms) delays.set(name, ms);
        else delays.delete(name);
        return json(res, 200, { operationName: name, ms });
      }
      case "GET /__test/received":
        return json(res, 200, received);
      case "GET /__test/outbox": {
        const to = url.searchParams.get("email")?.trim().toLowerCase();
        return json(res, 200, to ? store.outbox.filter((m) => m.to.toLowerCase() === to) : store.outbox);
      }
      case "GET /__test/last-mail": {
        const to = url.searchParams.get("email")?.trim().toLowerCase();
        const mail = to ? store.outbox.filter((m) => m.to.toLowerCase() === to).at(-1) : undefined;
        return mail ? json(res, 200, mail) : json(res, 404, { error: "no mail to that address" });
      }
      case "GET /__test/delivered":
        return json(res, 200, services.events.sent);
      case "GET /__test/users":
        return json(res, 200, [...store.users.values()].map((u) => ({ id: u.id, email: u.email, teamId: u.teamId })));
      default:
        return json(res, 404, { error: "Not found" });
    }
  }

  let server: Server;
  if (options.https) {
    const { key, cert } = ensureCertificate();
    server = createHttpsServer({ key, cert }, handler);
  } else server = createHttpServer(handler);

  const wss = new WebSocketServer({ noServer: true });
  server.on("upgrade", (req, socket, head) => {
    const protocols = String(req.headers["sec-websocket-protocol"] ?? "").split(",").map((p) => p.trim());
    if (!protocols.includes("graphql-transport-ws")) {
      socket.destroy();
      return;
    }
    if (refuseSockets) {
      record({ kind: "socket", outcome: "cut" });
      socket.destroy();
      return;
    }
    wss.handleUpgrade(req, socket, head, (ws) => wss.emit("connection", ws, req));
  });
  const disposable = useServer<Record<string, unknown>, { ctx: Ctx }>(
    {
      schema: schema as GraphQLSchema,
      execute,
      subscribe,
      // Identity comes from the bearer token alone; the `user` parameter is ignored.
      onConnect: (c) => {
        const auth = c.connectionParams?.authorization;
        const token = typeof auth === "string" && auth.startsWith("Bearer ") ? auth.slice("Bearer ".length) : undefined;
        const who = identify(services, token);
        if (!who.viewer) {
          record({ kind: "socket", outcome: "refused" });
          return false;
        }
        record({ kind: "socket", outcome: "accepted" });
        c.extra.ctx = { services, cookies: null, ...who };
        sockets.add({ ws: c.extra.socket, userId: who.viewer.id });
        return true;
      },
      onSubscribe: (_c, _id, payload) => {
        let operation = payload.operationName ?? null;
        if (!operation) {
          try {
            operation = getOperationAST(parse(payload.query))?.name?.value ?? null;
          } catch {
            // An unparsable request is answered by graphql-ws itself.
          }
        }
        record({ kind: "subscribe", operation });
      },
      onClose: (c) => {
        for (const s of sockets) if (s.ws === c.extra.socket) sockets.delete(s);
      },
      context: (c) => c.extra.ctx as unknown as Record<string, unknown>,
    },
    wss,
  );

  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port, options.host, () => resolve());
  });
  const { port } = server.address() as AddressInfo;
  const host = options.host.includes(":") ? `[${options.host}]` : options.host;
  const scheme = options.https ? "https" : "http";
  return {
    url: `${scheme}://${host}:${port}/`,
    wsUrl: `${options.https ? "wss" : "ws"}://${host}:${port}/`,
    services,
    async close() {
      for (const s of sockets) s.ws.terminate();
      await disposable.dispose();
      await new Promise<void>((resolve) => {
        wss.close(() => resolve());
      });
      server.closeAllConnections();
      await new Promise<void>((resolve) => server.close(() => resolve()));
    },
  };
}
