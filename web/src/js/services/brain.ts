import type { AiCategory } from '../types';
import type { ToastParams } from '../../prismel/utils/toast';
import { dispatchToast } from '../../prismel/utils/toast';
import { buildConfig } from '../../utils/startup/config';
import { sharedRefreshToken } from '../../utils/helpers/refresh-token';

export interface BrainRequestBody {
  message: string;
  conversation?: string;
  spaceId?: string;
  category?: AiCategory;
  itemId?: string;
  action?: string;
  context?: { blocks: unknown; title: string };
  // Spelled so on the wire.
  deepThiking?: true;
}

export interface BrainToast {
  title: string;
  description: string;
}

export interface BrainDeps {
  fetch: typeof fetch;
  apiOrigin: string;
  /** Resolves when the sign-in was renewed; rejects or resolves false when it was not. */
  refreshToken: () => Promise<boolean>;
  showToast: (toast: BrainToast) => void;
  /** Sends the page to the sign-in page. */
  redirect: (url: string) => void;
  pageOrigin: () => string;
  wait: (ms: number, signal?: AbortSignal) => Promise<void>;
  log: (message: string, error?: unknown) => void;
}

export const RATE_LIMIT_TITLE = 'Rate Limit Exceeded';
export const RATE_LIMIT_ERROR = 'Rate limit exceeded. Please try again later.';
export const TOO_MANY_REQUESTS = 'Too many requests. Please try again later.';
export const AUTH_FAILED = 'Authentication failed. Please sign in again.';
export const RETRIES_EXHAUSTED = 'Request failed after retries';
export const SERVICE_FAILED = 'The assistant could not answer. Please try again later.';

const ATTEMPTS = 4;

/** A failure the caller should show; `status` is the HTTP status when there was one. */
export class BrainError extends Error {
  constructor(
    message: string,
    readonly status?: number,
  ) {
    super(message);
    this.name = 'BrainError';
  }
}

function isAbort(error: unknown, signal?: AbortSignal): boolean {
  // DOMException is not an Error subclass in every runtime, so the name decides.
  return signal?.aborted === true || (error as { name?: unknown } | null)?.name === 'AbortError';
}

function abortReason(signal?: AbortSignal): Error {
  const reason: unknown = signal?.reason;
  return reason instanceof Error
    ? reason
    : new DOMException('The request was cancelled', 'AbortError');
}

function abortableWait(ms: number, signal?: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    if (signal?.aborted) {
      reject(abortReason(signal));
      return;
    }
    const timer = setTimeout(() => {
      signal?.removeEventListener('abort', onAbort);
      resolve();
    }, ms);
    function onAbort(): void {
      clearTimeout(timer);
      reject(abortReason(signal));
    }
    signal?.addEventListener('abort', onAbort, { once: true });
  });
}

async function rateLimitDescription(response: Response): Promise<string> {
  let body: unknown;
  try {
    body = await response.json();
  } catch {
    return TOO_MANY_REQUESTS;
  }
  const message = (body as { details?: { message?: unknown } } | null)?.details?.message;
  return typeof message === 'string' && message !== '' ? message : RATE_LIMIT_ERROR;
}

/** The request with its retry rules, over injected effects so that each rule is testable. */
export function createFetchBrain(deps: BrainDeps) {
  return async function fetchBrainWith(
    body: BrainRequestBody,
    signal?: AbortSignal,
  ): Promise<Response> {
    for (let attempt = 0; attempt < ATTEMPTS; attempt++) {
      let response: Response;
      try {
        response = await deps.fetch(`${deps.apiOrigin}api/brain`, {
          method: 'POST',
          credentials: 'include',
          headers: { 'Content-Type': 'application/json' },
          body: JSON.stringify(body),
          signal,
        });
      } catch (error) {
        if (isAbort(error, signal) || attempt === ATTEMPTS - 1) throw error;
        await deps.wait(1000 * 2 ** attempt, signal);
        continue;
      }

      if (response.status === 429) {
        deps.showToast({
          title: RATE_LIMIT_TITLE,
          description: await rateLimitDescription(response),
        });
        throw new BrainError(RATE_LIMIT_ERROR, 429);
      }
      if (response.status === 401) {
        let renewed = false;
        try {
          renewed = await deps.refreshToken();
        } catch (error) {
          deps.log('[fetchBrain] sign-in refresh failed', error);
        }
        if (renewed) continue;
        deps.redirect(`${deps.pageOrigin()}/signin`);
        throw new BrainError(AUTH_FAILED, 401);
      }
      // A server error must reach the caller as a failure it can show; production
      // builds silence the console, so a log line alone would leave the user waiting.
      if (response.status >= 500) {
        deps.log(`[fetchBrain] service answered ${response.status}`);
        throw new BrainError(SERVICE_FAILED, response.status);
      }
      return response;
    }
    throw new BrainError(RETRIES_EXHAUSTED, 401);
  };
}

/** The kit's error toast for a refused request. */
export function brainToastParams(toast: BrainToast): ToastParams {
  return { variant: 'error', title: toast.title, description: toast.description };
}

const defaultDeps: BrainDeps = {
  fetch: (...args) => fetch(...args),
  apiOrigin: buildConfig.apiOrigin,
  // The transport's shared refresh: a 401 here and an expiry in the GraphQL client at the
  // same moment must not both spend the one-use refresh token.
  refreshToken: () => sharedRefreshToken().then(() => true),
  showToast: (toast) => dispatchToast(brainToastParams(toast)),
  redirect: (url) => window.location.assign(url),
  pageOrigin: () => window.location.origin,
  wait: abortableWait,
  log: (message, error) => console.error(message, error ?? ''),
};

let activeDeps: BrainDeps = defaultDeps;

/** Lets a caller replace effects, for example in a test. */
export function configureBrain(overrides: Partial<BrainDeps>): void {
  activeDeps = { ...defaultDeps, ...overrides };
}

/** POSTs the body to the service's `api/brain`; the caller reads the streamed response. */
export function fetchBrain(body: BrainRequestBody, signal?: AbortSignal): Promise<Response> {
  return createFetchBrain(activeDeps)(body, signal);
}

export { abortableWait };
