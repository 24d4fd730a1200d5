import { GraphQLError } from "graphql";
import type { EventHub } from "./events.js";
import type { Session, Sessions } from "./sessions.js";
import type { User } from "./model.js";
import type { Store } from "./store.js";

export interface Services {
  store: Store;
  sessions: Sessions;
  events: EventHub;
  secureCookies: boolean;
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
