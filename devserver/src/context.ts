import { GraphQLError } from 'graphql';
import type { EventHub } from './events.js';
import { type Session, type Sessions, TOKEN_EXPIRED } from './sessions.js';
import type { Mail, User } from './model.js';
import type { Store } from './store.js';

export interface Services {
  store: Store;
  sessions: Sessions;
  events: EventHub;
  secureCookies: boolean;
  // Where outgoing mail is shown besides the outbox; null in test mode.
  printMail: ((mail: Mail) => void) | null;
}

export interface CookieJar {
  // Cookies the request carried; never a source of identity except the two tokens.
  incoming: Record<string, string>;
  outgoing: string[];
}

export interface Ctx {
  services: Services;
  session: Session | null;
  viewer: User | null;
  // Why there is no viewer: the exact sign-in text the client reacts to.
  authError: string;
  cookies: CookieJar | null;
}

export function fail(message: string): never {
  throw new GraphQLError(message);
}

export function requireViewer(ctx: Ctx): User {
  if (!ctx.viewer) fail(ctx.authError);
  return ctx.viewer;
}

// Who a token belongs to, or the sign-in text that says why nobody.
export function identify(
  services: Services,
  token: string | undefined,
): Pick<Ctx, 'session' | 'viewer' | 'authError'> {
  const verified = services.sessions.verify(token);
  if (!verified.ok) return { session: null, viewer: null, authError: verified.message };
  const viewer = services.store.users.get(verified.session.userId) ?? null;
  return {
    session: viewer ? verified.session : null,
    viewer,
    authError: viewer ? '' : TOKEN_EXPIRED,
  };
}
