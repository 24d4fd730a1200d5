import { ApolloLink, HttpLink, split } from '@apollo/client';
import { GraphQLWsLink } from '@apollo/client/link/subscriptions';
import { getMainDefinition } from '@apollo/client/utilities';
import { Kind, OperationTypeNode } from 'graphql';
import { createClient } from 'graphql-ws';
import type { ToastParams } from '../../../prismel/utils/toast';
import { createElement } from 'react';
import { Icon, hvMuLogo } from '../../../prismel/components/Icons';
import { dispatchToast } from '../../../prismel/utils/toast';
import { getCookie } from '../../helpers/get-cookie';
import { buildConfig } from '../config';
import { isInvalidRefreshToken, isSignInCloseEvent } from '../../helpers/api-errors';
import { backoffWait } from './backoff';
import { createErrorLink, signInUrl } from './error-link';
import type { ApiToast, ErrorLinkDeps } from './error-link';
import { sharedRefreshToken } from '../../helpers/refresh-token';

export const KEEP_ALIVE_MS = 10_000;
export const ACCESS_TOKEN_COOKIE = 'ws-access-token';
export const USER_COOKIE = 'user';

export type SocketConnectionParams = Record<'authorization' | 'user', string>;

/** Computed on every attempt so that a refreshed cookie is used by the next socket. */
export function connectionParamsFromCookies(cookies: string): SocketConnectionParams | undefined {
  const token = getCookie(ACCESS_TOKEN_COOKIE, cookies);
  const user = getCookie(USER_COOKIE, cookies);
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

export interface SocketSignInDeps {
  hasToken: () => boolean;
  refreshToken: () => Promise<void>;
  signOut: () => void;
}

export interface SocketSignIn {
  /** graphql-ws's retry decision for a closed or failed socket. */
  shouldRetry: (closeOrError: unknown) => boolean;
  /** Awaited before each back-off wait: true when a renewal just succeeded and the retry may go now. */
  renewed: () => Promise<boolean>;
  /** The service acknowledged a connection: a later refusal may refresh again. */
  connected: () => void;
}

/**
 * A socket refused for an expired token is not retried as is: graphql-ws would send the
 * same token again and again and realtime would stay down without a word. Instead the
 * shared refresh runs and the next attempt, made at once, carries the renewed cookie. A
 * second refusal before any connection is acknowledged goes to the subscriptions' error
 * link (one more refresh and resubscribe there at most), so a service that keeps refusing
 * cannot make the page refresh in a loop.
 */
export function createSocketSignIn(deps: SocketSignInDeps): SocketSignIn {
  let renewal: Promise<boolean> | null = null;
  let refreshedSinceConnected = false;
  return {
    shouldRetry(closeOrError) {
      // Without a sign-in a new socket would only be refused again.
      if (!deps.hasToken()) return false;
      if (!isSignInCloseEvent(closeOrError)) return true;
      if (refreshedSinceConnected) return false;
      refreshedSinceConnected = true;
      renewal = deps.refreshToken().then(
        () => true,
        (error: unknown) => {
          if (isInvalidRefreshToken(error instanceof Error ? error.message : '')) deps.signOut();
          return false;
        },
      );
      return true;
    },
    async renewed() {
      const pending = renewal;
      renewal = null;
      return pending ? pending : false;
    },
    connected() {
      refreshedSinceConnected = false;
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

/** The kit's toast for an API error, with the product mark as its icon. */
export function apiToastParams(toast: ApiToast): ToastParams {
  return {
    variant: toast.variant,
    title: toast.title,
    description: toast.description,
    icon: createElement(Icon, { icon: hvMuLogo, size: toast.icon.size }),
  };
}

function signOutToSignIn(): void {
  window.location.assign(signInUrl(window.location.origin));
}

function defaultErrorLinkDeps(): ErrorLinkDeps {
  return {
    showToast: (toast) => dispatchToast(apiToastParams(toast)),
    refreshToken: sharedRefreshToken,
    redirect: (url) => window.location.assign(url),
    signOut: signOutToSignIn,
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
  const socketSignIn = createSocketSignIn({
    hasToken: () => getCookie(ACCESS_TOKEN_COOKIE, cookies()) !== undefined,
    refreshToken: options.errorLinkDeps?.refreshToken ?? sharedRefreshToken,
    signOut: options.errorLinkDeps?.signOut ?? signOutToSignIn,
  });
  const httpLink = new HttpLink({ uri: buildConfig.apiOrigin, credentials: 'include' });
  const wsLink = new GraphQLWsLink(
    createClient({
      url: buildConfig.subscriptionUrl,
      lazy: true,
      keepAlive: KEEP_ALIVE_MS,
      retryAttempts: Infinity,
      connectionParams: () => connectionParamsFromCookies(cookies()),
      shouldRetry: socketSignIn.shouldRetry,
      retryWait: async (retries) => {
        if (await socketSignIn.renewed()) return;
        await pageWait.retryWait(retries);
      },
      // The acknowledgement, not the opening, marks a reconnection: a socket that opens and
      // is then refused for its token has missed nothing yet, and refetching over an expired
      // sign-in would only add failures.
      on: {
        connected: () => {
          socketSignIn.connected();
          onConnected();
        },
      },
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
