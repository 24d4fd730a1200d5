import type { Server } from 'node:http';
import { execute, getOperationAST, type GraphQLSchema, subscribe } from 'graphql';
import { useServer } from 'graphql-ws/use/ws';
import { WebSocketServer } from 'ws';
import { type Ctx, identify, type Services } from './context.js';
import type { OpenSocket, TestControls } from './controls.js';
import { MAX_BODY } from './http.js';
import { prepare } from './limits.js';

export interface Websockets {
  // Every open socket whose connection_init was accepted, with its user.
  sockets: Set<OpenSocket>;
  close(): Promise<void>;
}

// GraphQL subscriptions (and any other operation a client sends that way) over websockets
// on the HTTP server's own port, subprotocol graphql-transport-ws.
export function attachWebsockets(
  server: Server,
  schema: GraphQLSchema,
  services: Services,
  controls: TestControls,
): Websockets {
  const sockets = new Set<OpenSocket>();
  // A message larger than an HTTP body may be closes the socket (1009) before it is read.
  const wss = new WebSocketServer({ noServer: true, maxPayload: MAX_BODY });
  server.on('upgrade', (req, socket, head) => {
    const protocols = String(req.headers['sec-websocket-protocol'] ?? '')
      .split(',')
      .map((p) => p.trim());
    if (!protocols.includes('graphql-transport-ws')) {
      socket.destroy();
      return;
    }
    if (controls.refuseSockets) {
      controls.record({ kind: 'socket', outcome: 'cut' });
      socket.destroy();
      return;
    }
    wss.handleUpgrade(req, socket, head, (ws) => wss.emit('connection', ws, req));
  });
  const disposable = useServer<Record<string, unknown>, { ctx: Ctx }>(
    {
      schema,
      execute,
      subscribe,
      // Identity comes from the bearer token alone; the `user` parameter is ignored.
      onConnect: (c) => {
        const auth = c.connectionParams?.authorization;
        const token =
          typeof auth === 'string' && auth.startsWith('Bearer ')
            ? auth.slice('Bearer '.length)
            : undefined;
        const who = identify(services, token);
        if (!who.viewer) {
          controls.record({ kind: 'socket', outcome: 'refused' });
          return false;
        }
        controls.record({ kind: 'socket', outcome: 'accepted' });
        c.extra.ctx = { services, cookies: null, ...who };
        sockets.add({ ws: c.extra.socket, userId: who.viewer.id });
        return true;
      },
      // The same bounds as over HTTP; a refused operation gets an error message and the
      // socket stays open for the others.
      onSubscribe: (_c, _id, payload) => {
        const { document, errors } = prepare(schema, payload.query);
        const operation =
          payload.operationName ?? (document && getOperationAST(document)?.name?.value) ?? null;
        controls.record({ kind: 'subscribe', operation });
        if (errors) return errors;
        return {
          schema,
          document,
          operationName: payload.operationName,
          variableValues: payload.variables,
        };
      },
      onClose: (c) => {
        for (const s of sockets) if (s.ws === c.extra.socket) sockets.delete(s);
      },
      context: (c) => c.extra.ctx,
    },
    wss,
  );
  return {
    sockets,
    async close() {
      for (const s of sockets) s.ws.terminate();
      await disposable.dispose();
      await new Promise<void>((resolve) => {
        wss.close(() => resolve());
      });
    },
  };
}
