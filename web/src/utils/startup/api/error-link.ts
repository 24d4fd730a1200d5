import { ApolloLink, Observable } from '@apollo/client';
import type { FetchResult, Operation } from '@apollo/client';
import type { GraphQLFormattedError } from 'graphql';
import {
  isGoneWallReadError,
  isInvalidRefreshToken,
  isMissingSignIn,
  isSignInCloseEvent,
  isSignInMessage,
  isTransientReadError,
} from '../../helpers/api-errors';

export const TRANSIENT_RETRY_DELAY_MS = 500;

export interface ApiToast {
  variant: 'info';
  icon: { name: 'hvMuLogo'; size: 'small' };
  title: '';
  description: string;
}

export interface ErrorLinkDeps {
  showToast: (toast: ApiToast) => void;
  /** Renews the sign-in cookies; rejects when the service refuses. */
  refreshToken: () => Promise<void>;
  /** Full navigation, used for a missing sign-in. */
  redirect: (url: string) => void;
  /** Ends the session after the service refused the refresh. */
  signOut: () => void;
  pagePath: () => string;
  pageOrigin: () => string;
  wait: (ms: number) => Promise<void>;
}

/** Context flags an operation carries through this link. */
export interface ErrorPolicyContext {
  didRefresh?: boolean;
  didRetryOnce?: boolean;
  silentError?: boolean;
}

/**
 * Shares one run of `fn` among callers that arrive while it is pending, so that several
 * expiries at once cost one refresh: a rotating refresh token survives only one use.
 */
export function singleFlight<T>(fn: () => Promise<T>): () => Promise<T> {
  let pending: Promise<T> | null = null;
  return () => {
    pending ??= fn().finally(() => {
      pending = null;
    });
    return pending;
  };
}

export function signInUrl(origin: string): string {
  return `${origin.replace(/\/+$/, '')}/signin`;
}

type Decision =
  | { kind: 'pass'; toasts: string[] }
  | { kind: 'refresh' }
  | { kind: 'retry' }
  | { kind: 'redirect' };

function isMeetingRoomPage(deps: ErrorLinkDeps): boolean {
  return deps.pagePath().includes('meetingroom');
}

function decideGraphQLErrors(
  errors: readonly GraphQLFormattedError[],
  context: ErrorPolicyContext,
  deps: ErrorLinkDeps,
): Decision {
  const toasts: string[] = [];
  const meetingRoom = isMeetingRoomPage(deps);
  for (const error of errors) {
    const message = error.message ?? '';
    const signIn = isSignInMessage(message);
    // Guests use meeting-room pages without a sign-in.
    if (meetingRoom && signIn) continue;
    if (isMissingSignIn(message)) return { kind: 'redirect' };
    if (signIn) {
      if (context.didRefresh) return { kind: 'pass', toasts: [] };
      return { kind: 'refresh' };
    }
    if (isGoneWallReadError(error)) continue;
    if (isTransientReadError(error)) {
      if (context.didRetryOnce) return { kind: 'pass', toasts: [] };
      return { kind: 'retry' };
    }
    if (context.silentError) continue;
    toasts.push(message);
  }
  return { kind: 'pass', toasts };
}

function decideNetworkError(
  error: unknown,
  context: ErrorPolicyContext,
  deps: ErrorLinkDeps,
): Decision {
  if (isMeetingRoomPage(deps)) return { kind: 'pass', toasts: [] };
  const message = error instanceof Error ? error.message : String(error);
  if (isMissingSignIn(message)) return { kind: 'redirect' };
  const signIn = isSignInMessage(message) || isSignInCloseEvent(error);
  if (signIn && !context.didRefresh) return { kind: 'refresh' };
  return { kind: 'pass', toasts: [] };
}

function toast(description: string): ApiToast {
  return { variant: 'info', icon: { name: 'hvMuLogo', size: 'small' }, title: '', description };
}

/** The one error policy every operation passes through; must sit before the terminating link. */
export function createErrorLink(deps: ErrorLinkDeps): ApolloLink {
  return new ApolloLink((operation: Operation, forward) => {
    return new Observable<FetchResult>((observer) => {
      let current: { unsubscribe: () => void } | null = null;
      let closed = false;

      const context = (): ErrorPolicyContext => operation.getContext();

      const act = (decision: Decision, deliver: () => void): void => {
        // A stream that goes on (a subscription) keeps running when its errors are passed on.
        if (decision.kind === 'refresh' || decision.kind === 'retry') current?.unsubscribe();
        switch (decision.kind) {
          case 'pass':
            for (const description of decision.toasts) deps.showToast(toast(description));
            deliver();
            return;
          case 'redirect':
            deps.redirect(signInUrl(deps.pageOrigin()));
            deliver();
            return;
          case 'refresh':
            operation.setContext({ didRefresh: true });
            deps.refreshToken().then(
              () => {
                if (!closed) send();
              },
              (refreshError: unknown) => {
                const message = refreshError instanceof Error ? refreshError.message : '';
                if (isInvalidRefreshToken(message)) deps.signOut();
                if (!closed) observer.error(refreshError);
              },
            );
            return;
          case 'retry':
            operation.setContext({ didRetryOnce: true });
            deps.wait(TRANSIENT_RETRY_DELAY_MS).then(
              () => {
                if (!closed) send();
              },
              (waitError: unknown) => {
                if (!closed) observer.error(waitError);
              },
            );
            return;
        }
      };

      const send = (): void => {
        let settled = false;
        const subscription = forward(operation).subscribe({
          next: (result) => {
            if (settled) return;
            const errors = result.errors ?? [];
            if (errors.length === 0) {
              observer.next(result);
              return;
            }
            const decision = decideGraphQLErrors(errors, context(), deps);
            if (decision.kind === 'refresh' || decision.kind === 'retry') settled = true;
            act(decision, () => observer.next(result));
          },
          error: (networkError: unknown) => {
            if (settled) return;
            settled = true;
            act(decideNetworkError(networkError, context(), deps), () =>
              observer.error(networkError),
            );
          },
          complete: () => {
            if (!settled) observer.complete();
          },
        });
        // A link that answered synchronously has already been replaced by a resend.
        if (settled) subscription.unsubscribe();
        else current = subscription;
      };

      send();
      return () => {
        closed = true;
        current?.unsubscribe();
      };
    });
  });
}
