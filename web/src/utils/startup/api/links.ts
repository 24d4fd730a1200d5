import { ApolloLink, HttpLink, split } from '@apollo/client';
import { GraphQLWsLink } from '@apollo/client/link/subscriptions';
import { getMainDefinition } from '@apollo/client/utilities';
import { Kind, OperationTypeNode } from 'graphql';
import { createClient } from 'graphql-ws';
import { buildConfig } from '../config';
import { backoffWait } from './backoff';
import { createErrorLink, singleFlight } from './error-link';
import type { ErrorLinkDeps } from './error-link';
import { refreshToken } from './refresh-token';

export const KEEP_ALIVE_MS = 10_000;
export const ACCESS_TOKEN_COOKIE = 'ws-access-token';
export const USER_COOKIE = 'user';

/** The raw (still URL-encoded) value of a cookie, or null. */
export function readCookie(cookies: string, name: string): string | null {
  for (const part of cookies.split(';')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    if (part.slice(0, eq).trim() === name) return part.slice(eq + 1).trim();
  }
  return null;
}

export type SocketConnectionParams = Record<'authorization' | 'user', string>;

/** Computed on every attempt so that a refreshed cookie is used by the next socket. */
export function connectionParamsFromCookies(cookies: string): SocketConnectionParams | undefined {
  const token = readCookie(cookies, ACCESS_TOKEN_COOKIE);
  const user = readCookie(cookies, USER_COOKIE);
  if (!token || !user) return undefined;
  return { authorization: `Bearer ${token}`, user };
}

export interface WakeableWait {
  /** The back-off wait before the n-th retry; ends at once after a wake-up. */
  retryWait: (retries: number) => Promise<void>;
  /** A sign of a user or network coming back: retry now rather than after the back-off. */
  wake: () => void;
}

export function createWakeableWait(
  random: () => number = Math.random,
  timers: { set: typeof setTimeout; clear: typeof clearTimeout } = {
    set: setTimeout,
    clear: clearTimeout,
  },
): WakeableWait {
  let retryAtOnce = false;
  let wakeWaiting: (() => void) | null = null;
  return {
    retryWait(retries) {
      if (retryAtOnce) {
        retryAtOnce = false;
        return Promise.resolve();
      }
      return new Promise<void>((resolve) => {
        const finish = () => {
          timers.clear(timer);
          wakeWaiting = null;
          retryAtOnce = false;
          resolve();
        };
        const timer = timers.set(finish, backoffWait(retries, random));
        wakeWaiting = finish;
      });
    },
    wake() {
      retryAtOnce = true;
      wakeWaiting?.();
    },
  };
}

// One per page: the links may be built more than once, the listeners must not pile up.
const pageWait = createWakeableWait();
let wakeListenersAttached = false;

function attachWakeListeners(wake: () => void): void {
  if (wakeListenersAttached || typeof window === 'undefined') return;
  wakeListenersAttached = true;
  for (const type of ['focus', 'online', 'click', 'keydown']) window.addEventListener(type, wake);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') wake();
  });
}

export interface ApiLinksOptions {
  errorLinkDeps?: Partial<ErrorLinkDeps>;
  cookies?: () => string;
}

const sharedRefresh = singleFlight(refreshToken);

function defaultErrorLinkDeps(): ErrorLinkDeps {
  return {
    // Replaced by the kit's toast once the provider tree mounts it.
    showToast: (t) => console.info(t.description),
    refreshToken: sharedRefresh,
    redirect: (url) => window.location.assign(url),
    signOut: () => window.location.assign(`${window.location.origin}/signin`),
    pagePath: () => window.location.pathname,
    pageOrigin: () => window.location.origin,
    wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  };
}

/** Error link first, then subscriptions to the socket and the rest over HTTP. */
export function createApiLinks(
  onConnected: () => void,
  options: ApiLinksOptions = {},
): { enhancedLink: ApolloLink; wsLink: GraphQLWsLink } {
  const cookies = options.cookies ?? (() => document.cookie);
  attachWakeListeners(pageWait.wake);
  const httpLink = new HttpLink({ uri: buildConfig.apiOrigin, credentials: 'include' });
  const wsLink = new GraphQLWsLink(
    createClient({
      url: buildConfig.subscriptionUrl,
      lazy: true,
      keepAlive: KEEP_ALIVE_MS,
      retryAttempts: Infinity,
      connectionParams: () => connectionParamsFromCookies(cookies()),
      // Without a sign-in a new socket would only be refused again.
      shouldRetry: () => readCookie(cookies(), ACCESS_TOKEN_COOKIE) !== null,
      retryWait: pageWait.retryWait,
      on: { opened: onConnected },
    }),
  );
  const transport = split(
    ({ query }) => {
      const definition = getMainDefinition(query);
      return (
        definition.kind === Kind.OPERATION_DEFINITION &&
        definition.operation === OperationTypeNode.SUBSCRIPTION
      );
    },
    wsLink,
    httpLink,
  );
  const errorLink = createErrorLink({ ...defaultErrorLinkDeps(), ...options.errorLinkDeps });
  return { enhancedLink: ApolloLink.from([errorLink, transport]), wsLink };
}
