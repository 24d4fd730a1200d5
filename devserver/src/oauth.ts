import type { IncomingMessage, ServerResponse } from 'node:http';
import type { Ctx, Services } from './context.js';
import { parseCookies, signIn } from './cookies.js';
import type { User } from './model.js';
import { addPersonalSpace, makeTeam, makeUser, userByEmail } from './store.js';

// Stand-in for the Google and Apple sign-in: no provider is asked; each provider has one
// fixed development identity, created with its own workspace on first use.
export const OAUTH_PROVIDERS = ['google', 'apple'] as const;
export type OAuthProvider = (typeof OAUTH_PROVIDERS)[number];

export function oauthIdentity(provider: OAuthProvider): string {
  return `${provider}-user@oauth.halvenrod.test`;
}

interface OAuthState {
  redirectUri?: unknown;
  platform?: unknown;
  queryParams?: unknown;
}

function decodeState(raw: string | null): OAuthState | null {
  if (!raw) return null;
  try {
    const parsed: unknown = JSON.parse(Buffer.from(raw, 'base64').toString('utf8'));
    return parsed && typeof parsed === 'object' && !Array.isArray(parsed) ? parsed : null;
  } catch {
    return null;
  }
}

const LOOPBACK = new Set(['localhost', '127.0.0.1', '[::1]']);

// The client names where it wants to come back; only this service's own host and the
// loopback development servers are accepted, and only their hand-off page.
export function allowedRedirect(value: unknown, requestHost: string | undefined): URL | null {
  if (typeof value !== 'string') return null;
  let url: URL;
  try {
    url = new URL(value);
  } catch {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  if (url.pathname !== '/redirect' || url.username || url.password) return null;
  if (url.host !== requestHost && !LOOPBACK.has(url.hostname)) return null;
  url.search = '';
  url.hash = '';
  return url;
}

function identityFor(services: Services, provider: OAuthProvider): User {
  const { store } = services;
  const email = oauthIdentity(provider);
  const existing = userByEmail(store, email);
  if (existing) return existing;
  const name = provider === 'google' ? 'Gia' : 'Abe';
  // Never signed in before, so the session start sends the first-login events.
  const user = makeUser({
    email,
    firstname: name,
    lastname: 'Provider',
    isAuth: true,
    logged: false,
    login: provider,
  });
  store.users.set(user.id, user);
  const team = makeTeam(`${name} team`, user, null);
  store.teams.set(team.id, team);
  addPersonalSpace(store, team.id, user.id, `${name}'s space`);
  user.teamId = team.id;
  return user;
}

export function oauthStart(
  services: Services,
  provider: OAuthProvider,
  req: IncomingMessage,
  res: ServerResponse,
  url: URL,
): void {
  const state = decodeState(url.searchParams.get('state'));
  const target = state && allowedRedirect(state.redirectUri, req.headers.host);
  if (!state || !target) {
    res
      .writeHead(400, { 'content-type': 'text/plain; charset=utf-8' })
      .end('Invalid sign-in state or redirect address\n');
    return;
  }
  const user = identityFor(services, provider);
  const ctx: Ctx = {
    services,
    session: null,
    viewer: null,
    authError: '',
    cookies: { incoming: parseCookies(req.headers.cookie), outgoing: [] },
  };
  const { token } = signIn(ctx, user);
  if (state.platform === 'ios' || state.platform === 'android') {
    target.searchParams.set('token', token);
    target.searchParams.set('email', user.email);
  }
  if (state.queryParams && typeof state.queryParams === 'object') {
    for (const [name, value] of Object.entries(state.queryParams as Record<string, unknown>)) {
      if (typeof value === 'string' && !target.searchParams.has(name))
        target.searchParams.set(name, value);
    }
  }
  res
    .writeHead(302, {
      location: target.toString(),
      'set-cookie': ctx.cookies!.outgoing,
      'cache-control': 'no-store',
    })
    .end();
}
