/** The service's text when a request carries no sign-in at all. */
export const NO_ACCESS_TOKEN = 'No access token';
/** The service's text when the refresh itself is refused; the session is over. */
export const INVALID_REFRESH_TOKEN = 'Invalid refresh token';

const SIGN_IN_TEXTS = [
  NO_ACCESS_TOKEN,
  'Token expired or invalid',
  'jwt expired',
  'JWT expired',
  'token has expired',
];
const SIGN_IN_TEXTS_LOWER = ['token expired', 'expired token'];

/** Any message about a missing or expired sign-in. */
export function isSignInMessage(message: string): boolean {
  if (SIGN_IN_TEXTS.some((text) => message.includes(text))) return true;
  const lower = message.toLowerCase();
  return SIGN_IN_TEXTS_LOWER.some((text) => lower.includes(text));
}

/** No sign-in at all: only the sign-in page can help. */
export function isMissingSignIn(message: string): boolean {
  return message.includes(NO_ACCESS_TOKEN);
}

/** A sign-in that a refresh may renew. */
export function isExpiredSignIn(message: string): boolean {
  return isSignInMessage(message) && !isMissingSignIn(message);
}

export function isInvalidRefreshToken(message: string): boolean {
  return message.includes(INVALID_REFRESH_TOKEN);
}

type ErrorPath = readonly (string | number)[] | undefined;

function firstPath(path: ErrorPath): string | number | undefined {
  return path?.[0];
}

const TRANSIENT_FIELDS = new Set<string | number>(['lastViewed', 'getMessages', 'getFolder']);

/** Consistency errors of reads that answer correctly a moment later. */
export function isTransientReadError(error: { message: string; path?: ErrorPath }): boolean {
  const field = firstPath(error.path);
  if (field !== undefined && TRANSIENT_FIELDS.has(field)) return true;
  return (
    field === 'getTask' &&
    (error.message.includes('Wrong Task') || error.message.includes('non-nullable'))
  );
}

/** The non-null error of a deleted document's read; its screens show it as gone. */
export function isGoneWallReadError(error: { message: string; path?: ErrorPath }): boolean {
  return firstPath(error.path) === 'getWall' && error.message.includes('non-nullable');
}

interface ErrorWithGraphQLMessages {
  message?: string;
  graphQLErrors?: readonly { message: string }[];
  errors?: readonly { message: string }[];
}

function combinedText(error: unknown): string {
  if (typeof error !== 'object' || error === null) return String(error).toLowerCase();
  const e = error as ErrorWithGraphQLMessages;
  const parts = [e.message ?? ''];
  for (const inner of e.graphQLErrors ?? e.errors ?? []) parts.push(inner.message);
  return parts.join(' ').toLowerCase();
}

/** A document of another workspace. */
export function isWrongWorkspaceWallError(error: unknown): boolean {
  const text = combinedText(error);
  return text.includes('wrong workspace') || text.includes('wrong wall');
}

/** The document was deleted. */
export function isWallGoneError(error: unknown): boolean {
  return combinedText(error).includes('cannot return null for non-nullable field query.getwall');
}

/** The subscription protocol's close codes for a refused sign-in. */
const SIGN_IN_CLOSE_CODES = new Set([4401, 4403]);

/**
 * A socket closed for its sign-in. graphql-ws treats these closes as fatal and stops
 * retrying, so the error link must refresh and resubscribe or realtime stays dead.
 */
export function isSignInCloseEvent(error: unknown): boolean {
  const close = closeOf(error);
  if (!close) return false;
  if (SIGN_IN_CLOSE_CODES.has(close.code)) return true;
  return isSignInMessage(close.reason) && !isMissingSignIn(close.reason);
}

// Apollo's socket link hands a close on as an Error with this text, not as the event.
const WRAPPED_CLOSE = /^Socket closed with event (\d+)(?: ([\s\S]*))?$/;

function closeOf(error: unknown): { code: number; reason: string } | null {
  if (error instanceof Error) {
    const match = WRAPPED_CLOSE.exec(error.message);
    return match ? { code: Number(match[1]), reason: match[2] ?? '' } : null;
  }
  if (typeof error !== 'object' || error === null || !('code' in error)) return null;
  const { code, reason } = error as { code: unknown; reason?: unknown };
  if (typeof code !== 'number') return null;
  return { code, reason: typeof reason === 'string' ? reason : '' };
}
