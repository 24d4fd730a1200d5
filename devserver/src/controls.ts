import type { IncomingMessage, ServerResponse } from 'node:http';
import type { WebSocket } from 'ws';
import type { Services } from './context.js';
import { json, readBody } from './http.js';
import { injectEvent } from './inject.js';
import { userByEmail } from './store.js';

// What the service received, kept in test mode so that tests can count a client's
// requests: operations by HTTP, subscriptions, and every websocket attempt with its fate
// ("cut" before the handshake by the refuse control, "refused" at connection_init for its
// token, "accepted").
export type Received =
  | { kind: 'http'; operation: string | null }
  | { kind: 'subscribe'; operation: string | null }
  | { kind: 'socket'; outcome: 'cut' | 'refused' | 'accepted' };

// One open websocket and whose it is.
export interface OpenSocket {
  ws: WebSocket;
  userId: string;
}

// The state the test controls change and the rest of the service consults. Outside test
// mode nothing is recorded and the controls cannot be reached, so it stays at rest.
export class TestControls {
  readonly received: Received[] = [];
  // While on, every new websocket is cut before its handshake.
  refuseSockets = false;
  // Milliseconds to hold back the HTTP answers of an operation, by operation name.
  readonly delays = new Map<string, number>();

  constructor(private readonly enabled: boolean) {}

  record(entry: Received): void {
    if (this.enabled) this.received.push(entry);
  }

  delayOf(operationName: string | null): number {
    return (operationName && this.delays.get(operationName)) || 0;
  }
}

export async function testControl(
  req: IncomingMessage,
  res: ServerResponse,
  url: URL,
  services: Services,
  controls: TestControls,
  sockets: Set<OpenSocket>,
): Promise<void> {
  const { store } = services;
  const raw = req.method === 'POST' ? await readBody(req) : '';
  const body = (raw ? JSON.parse(raw) : {}) as Record<string, unknown>;
  switch (`${req.method} ${url.pathname}`) {
    case 'POST /__test/expire-token': {
      const user = body.email ? userByEmail(store, body.email) : undefined;
      const count = services.sessions.expire({
        token: body.token as string | undefined,
        userId: user?.id,
      });
      return json(res, 200, { expired: count });
    }
    case 'POST /__test/drop-sockets': {
      const user = body.email ? userByEmail(store, body.email) : undefined;
      let dropped = 0;
      for (const s of sockets) {
        if (body.email && s.userId !== user?.id) continue;
        s.ws.terminate();
        dropped++;
      }
      return json(res, 200, { dropped });
    }
    case 'POST /__test/inject-event': {
      const outcome = injectEvent(services, body);
      return 'error' in outcome
        ? json(res, outcome.status, { error: outcome.error })
        : json(res, 200, outcome);
    }
    case 'POST /__test/refuse-sockets':
      controls.refuseSockets = body.on === true;
      return json(res, 200, { refusing: controls.refuseSockets });
    case 'POST /__test/delay-operation': {
      const name = typeof body.operationName === 'string' ? body.operationName : '';
      const ms = Number(body.ms ?? 0);
      if (!name || !(ms >= 0) || ms > 60_000)
        return json(res, 400, { error: 'operationName and ms (0 to 60000) are needed' });
      if (ms) controls.delays.set(name, ms);
      else controls.delays.delete(name);
      return json(res, 200, { operationName: name, ms });
    }
    case 'GET /__test/received':
      return json(res, 200, controls.received);
    case 'GET /__test/outbox': {
      const to = url.searchParams.get('email')?.trim().toLowerCase();
      return json(
        res,
        200,
        to ? store.outbox.filter((m) => m.to.toLowerCase() === to) : store.outbox,
      );
    }
    case 'GET /__test/last-mail': {
      const to = url.searchParams.get('email')?.trim().toLowerCase();
      const mail = to ? store.outbox.filter((m) => m.to.toLowerCase() === to).at(-1) : undefined;
      return mail ? json(res, 200, mail) : json(res, 404, { error: 'no mail to that address' });
    }
    case 'GET /__test/delivered':
      return json(res, 200, services.events.sent);
    case 'GET /__test/users':
      return json(
        res,
        200,
        [...store.users.values()].map((u) => ({ id: u.id, email: u.email, teamId: u.teamId })),
      );
    default:
      return json(res, 404, { error: 'Not found' });
  }
}
