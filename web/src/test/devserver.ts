import { type ChildProcess, spawn } from 'node:child_process';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ApolloClient, HttpLink } from '@apollo/client';
import { print } from 'graphql';
import { LOGIN } from '../js/queries';
import { ADA, DEMO_PASSWORD } from './demo-accounts';
import { createCache } from '../utils/startup/api/cache';

// Tests that talk to a real devserver on loopback start their own instance (test mode,
// plain http, a free port) and stop it by its process.
// A path, not a URL: jsdom's URL class is not the one node:url accepts.
const devserverDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../../devserver');

export { ADA, BEN, DEMO_PASSWORD } from './demo-accounts';

export interface LoopbackDevserver {
  /** http origin ending in "/". */
  origin: string;
  /** ws address of the subscriptions, on the same host. */
  wsUrl: string;
  /** Resolves once the process has exited, so that nothing answers after it. */
  stop: () => Promise<void>;
}

export interface DevserverStart {
  /** The demo data (default), the demo data with a space large enough to page, or nothing. */
  seed?: 'demo' | 'large' | 'empty';
}

export function startDevserver({ seed = 'demo' }: DevserverStart = {}): Promise<LoopbackDevserver> {
  return new Promise((resolve, reject) => {
    const child: ChildProcess = spawn(
      process.execPath,
      [
        '--import',
        'tsx',
        'src/main.ts',
        '--http',
        '--host',
        '127.0.0.1',
        '--port',
        '0',
        '--test',
        '--no-web',
        '--seed',
        seed,
      ],
      { cwd: devserverDir, stdio: ['ignore', 'pipe', 'inherit'] },
    );
    let out = '';
    child.stdout?.setEncoding('utf8');
    child.stdout?.on('data', (text: string) => {
      out += text;
      const url = /devserver listening on (\S+)/.exec(out)?.[1];
      if (!url) return;
      const origin = url.endsWith('/') ? url : `${url}/`;
      resolve({
        origin,
        wsUrl: origin.replace(/^http/, 'ws'),
        stop: () =>
          new Promise<void>((stopped) => {
            if (child.exitCode !== null || child.signalCode !== null) return stopped();
            child.once('exit', () => stopped());
            child.kill('SIGTERM');
          }),
      });
    });
    child.on('exit', (code) => reject(new Error(`devserver exited with ${String(code)}`)));
  });
}

// The page's cookie jar for a loopback devserver, kept as a browser keeps it: script-readable
// cookies in document.cookie, HttpOnly ones in a side table. Taken when the kit loads, before
// any test puts a page fetch in the global's place.
const realFetch = globalThis.fetch;
const httpOnlyCookies = new Map<string, string>();

/** Signs the page out of the jar: both session cookies and the HttpOnly side table. */
export function clearSessionCookies(): void {
  for (const name of ['user', 'ws-access-token']) document.cookie = `${name}=; Max-Age=0; Path=/`;
  httpOnlyCookies.clear();
}

/**
 * The page's fetch against `server`: paths resolve against its origin, requests to it carry
 * the jar's cookies, and the cookies it sets are kept (an expired one removed).
 */
export function browserFetch(server: LoopbackDevserver): typeof fetch {
  return async (input, init = {}) => {
    const raw = input instanceof Request ? input.url : input.toString();
    const url = new URL(raw, server.origin);
    const headers = new Headers(init.headers);
    if (url.origin === new URL(server.origin).origin) {
      const cookies = [document.cookie, ...[...httpOnlyCookies].map(([k, v]) => `${k}=${v}`)];
      headers.set('cookie', cookies.filter(Boolean).join('; '));
    }
    const response = await realFetch(raw.startsWith('/') ? url : input, { ...init, headers });
    for (const line of response.headers.getSetCookie()) {
      if (!/;\s*HttpOnly/i.test(line)) {
        document.cookie = line;
        continue;
      }
      const pair = line.split(';')[0]!;
      const eq = pair.indexOf('=');
      if (/;\s*Max-Age=0/i.test(line)) httpOnlyCookies.delete(pair.slice(0, eq));
      else httpOnlyCookies.set(pair.slice(0, eq), pair.slice(eq + 1));
    }
    return response;
  };
}

/** Sends the catalogue's sign-in with `fetcher`; throws unless the service answers a token. */
async function login(fetcher: typeof fetch, server: LoopbackDevserver, email: string) {
  const response = await fetcher(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ query: print(LOGIN), variables: { email, password: DEMO_PASSWORD } }),
  });
  const body = (await response.json()) as { data?: { login?: { token?: string } | null } };
  if (!response.ok || !body.data?.login?.token) {
    throw new Error(`sign-in as ${email} failed: ${response.status} ${JSON.stringify(body)}`);
  }
  return response;
}

/**
 * Signs the page in as a demo user: the service's cookies land in the page's jar, as after
 * the sign-in page. Answers the user's id from the `user` cookie.
 */
export async function signInAs(server: LoopbackDevserver, email = ADA): Promise<string> {
  await login(browserFetch(server), server, email);
  const user = /(?:^|; )user=([^;]*)/.exec(document.cookie)?.[1];
  if (!user) throw new Error(`sign-in as ${email} left no user cookie`);
  return (JSON.parse(decodeURIComponent(user)) as { id: string }).id;
}

/**
 * Signs a demo user in outside the page (no jar, no document) and answers the cookie header
 * of that session, for requests made as another browser.
 */
export async function sessionCookie(server: LoopbackDevserver, email = ADA): Promise<string> {
  const response = await login(realFetch, server, email);
  return response.headers
    .getSetCookie()
    .map((line) => line.split(';')[0])
    .join('; ');
}

/** A GraphQL client of the page against `server`, on the page's cookie jar. */
export function devserverClient(server: LoopbackDevserver) {
  return new ApolloClient({
    link: new HttpLink({ uri: server.origin, fetch: browserFetch(server) }),
    // The page's own cache rules, so the tests store answers as the application does.
    cache: createCache(),
  });
}

/** Reads a test control of the devserver, or posts `body` to it. */
export async function control<T>(
  server: LoopbackDevserver,
  path: string,
  body?: unknown,
): Promise<T> {
  const response = await fetch(
    new URL(path, server.origin),
    body === undefined
      ? {}
      : {
          method: 'POST',
          headers: { 'content-type': 'application/json' },
          body: JSON.stringify(body),
        },
  );
  return (await response.json()) as T;
}

/**
 * A GraphQL call to the devserver under a session cookie, beside the application's client
 * (to set up or read back what a test needs); an answer with errors throws.
 */
export async function serviceCall<T>(
  server: LoopbackDevserver,
  cookie: string,
  query: string,
  variables: Record<string, unknown> = {},
): Promise<T> {
  const response = await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', cookie },
    body: JSON.stringify({ query, variables }),
  });
  const body = (await response.json()) as { data: T; errors?: { message: string }[] };
  if (body.errors) throw new Error(body.errors.map((e) => e.message).join('; '));
  return body.data;
}
