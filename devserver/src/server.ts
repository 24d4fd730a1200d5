import { existsSync } from 'node:fs';
import {
  createServer as createHttpServer,
  type IncomingMessage,
  type Server,
  type ServerResponse,
} from 'node:http';
import { createServer as createHttpsServer } from 'node:https';
import type { AddressInfo } from 'node:net';
import { execute, getOperationAST, OperationTypeNode } from 'graphql';
import { parseBrainBody, pickScript, streamBrain } from './brain.js';
import { ensureCertificate } from './cert.js';
import { type CookieJar, type Ctx, identify, type Services } from './context.js';
import { testControl, TestControls } from './controls.js';
import { ACCESS_COOKIE, parseCookies } from './cookies.js';
import { EventHub } from './events.js';
import { json, readBody } from './http.js';
import { prepare } from './limits.js';
import { mailLine } from './mail.js';
import { buildServiceSchema } from './schema.js';
import { oauthStart, type OAuthProvider } from './oauth.js';
import { seedDemo, seedLarge } from './seed.js';
import { Sessions } from './sessions.js';
import { attachWebsockets } from './sockets.js';
import { serveStatic } from './static.js';
import { emptyStore } from './store.js';

export type { Received } from './controls.js';

export interface Options {
  host: string;
  port: number;
  https: boolean;
  testMode: boolean;
  seed: 'demo' | 'large' | 'empty';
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

const MIN_TTL_OUTSIDE_TESTS = 60;

// Pages served from another loopback port (a web dev server) may call with cookies;
// no other origin may.
function corsHeaders(req: IncomingMessage): Record<string, string> {
  const origin = req.headers.origin;
  if (!origin || !/^https?:\/\/(localhost|127\.0\.0\.1)(:\d+)?$/.test(origin)) return {};
  return {
    'access-control-allow-origin': origin,
    'access-control-allow-credentials': 'true',
    'access-control-allow-headers': 'content-type',
    'access-control-allow-methods': 'POST, GET, OPTIONS',
    vary: 'Origin',
  };
}

export async function startDevServer(options: Options): Promise<DevServer> {
  const tokenTtl = options.testMode
    ? options.tokenTtlSeconds
    : Math.max(options.tokenTtlSeconds, MIN_TTL_OUTSIDE_TESTS);
  const store = emptyStore();
  if (options.seed === 'demo') seedDemo(store);
  else if (options.seed === 'large') seedLarge(store);
  const sessions = new Sessions(tokenTtl * 1000, 30 * 24 * 3600 * 1000);
  const services: Services = {
    store,
    sessions,
    events: new EventHub((id) => sessions.isLive(id)),
    secureCookies: options.https,
    // The address is known once the server listens; mail is only sent after that.
    printMail: options.testMode ? null : (mail) => console.log(mailLine(mail, origin)),
  };
  let origin = '';
  const { schema } = buildServiceSchema();
  const controls = new TestControls(options.testMode);

  const handler = (req: IncomingMessage, res: ServerResponse): void => {
    handle(req, res).catch((error: unknown) => {
      if (!res.headersSent)
        json(res, 500, {
          errors: [{ message: String(error instanceof Error ? error.message : error) }],
        });
      else res.end();
    });
  };

  async function handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const url = new URL(req.url ?? '/', 'http://localhost');
    const cors = corsHeaders(req);
    if (req.method === 'OPTIONS') {
      res.writeHead(204, cors).end();
      return;
    }
    if (url.pathname.startsWith('/__test/')) {
      if (!options.testMode) return json(res, 404, { error: 'Not found' });
      return testControl(req, res, url, services, controls, websockets.sockets);
    }
    if (req.method === 'POST' && url.pathname === '/') return graphqlOverHttp(req, res, cors);
    if (req.method === 'POST' && url.pathname === '/api/brain') return brain(req, res, cors);
    const oauth = /^\/api\/oauth\/(google|apple)\/start$/.exec(url.pathname);
    if (req.method === 'GET' && oauth)
      return oauthStart(services, oauth[1] as OAuthProvider, req, res, url);
    if (req.method === 'GET' || req.method === 'HEAD') {
      if (options.webRoot && existsSync(options.webRoot))
        return serveStatic(options.webRoot, url.pathname, res);
      if (url.pathname === '/') {
        res
          .writeHead(200, { 'content-type': 'text/plain; charset=utf-8' })
          .end('Halvenrod development service: GraphQL by POST at /\n');
        return;
      }
      res.writeHead(404).end('Not found');
      return;
    }
    res.writeHead(405, cors).end('Method not allowed');
  }

  async function graphqlOverHttp(
    req: IncomingMessage,
    res: ServerResponse,
    cors: Record<string, string>,
  ): Promise<void> {
    let body: { query?: unknown; variables?: unknown; operationName?: unknown };
    try {
      body = JSON.parse(await readBody(req)) as typeof body;
    } catch {
      return json(res, 400, { errors: [{ message: 'Body must be JSON' }] }, cors);
    }
    if (typeof body.query !== 'string')
      return json(res, 400, { errors: [{ message: 'Missing query' }] }, cors);
    const { document, errors } = prepare(schema, body.query);
    if (errors) return json(res, 400, { errors }, cors);
    const operation = getOperationAST(
      document,
      typeof body.operationName === 'string' ? body.operationName : undefined,
    );
    if (operation?.operation === OperationTypeNode.SUBSCRIPTION)
      return json(res, 400, { errors: [{ message: 'Subscriptions go over the websocket' }] }, cors);
    const operationName = operation?.name?.value ?? null;
    controls.record({ kind: 'http', operation: operationName });
    const delay = controls.delayOf(operationName);
    if (delay) await new Promise((resolve) => setTimeout(resolve, delay));
    const incoming = parseCookies(req.headers.cookie);
    const cookies: CookieJar = { incoming, outgoing: [] };
    const ctx: Ctx = { services, cookies, ...identify(services, incoming[ACCESS_COOKIE]) };
    const result = await execute({
      schema,
      document,
      contextValue: ctx,
      variableValues: (body.variables as Record<string, unknown> | null) ?? undefined,
      operationName: typeof body.operationName === 'string' ? body.operationName : undefined,
    });
    json(res, 200, result, {
      ...cors,
      ...(cookies.outgoing.length ? { 'set-cookie': cookies.outgoing } : {}),
    });
  }

  async function brain(
    req: IncomingMessage,
    res: ServerResponse,
    cors: Record<string, string>,
  ): Promise<void> {
    const { viewer, authError } = identify(
      services,
      parseCookies(req.headers.cookie)[ACCESS_COOKIE],
    );
    const raw = await readBody(req);
    if (!viewer) return json(res, 401, { error: authError }, cors);
    const body = parseBrainBody(raw);
    if (!body) return json(res, 400, { error: 'Body must be JSON with a message' }, cors);
    await streamBrain(res, cors, pickScript(body.message, options.testMode), viewer, body);
  }

  let server: Server;
  if (options.https) {
    const { key, cert } = ensureCertificate();
    server = createHttpsServer({ key, cert }, handler);
  } else server = createHttpServer(handler);

  const websockets = attachWebsockets(server, schema, services, controls);

  await new Promise<void>((resolve, reject) => {
    server.once('error', reject);
    server.listen(options.port, options.host, () => resolve());
  });
  const { port } = server.address() as AddressInfo;
  const host = options.host.includes(':') ? `[${options.host}]` : options.host;
  const scheme = options.https ? 'https' : 'http';
  origin = `${scheme}://${host}:${port}/`;
  return {
    url: origin,
    wsUrl: `${options.https ? 'wss' : 'ws'}://${host}:${port}/`,
    services,
    async close() {
      await websockets.close();
      server.closeAllConnections();
      await new Promise<void>((resolve) => server.close(() => resolve()));
    },
  };
}
