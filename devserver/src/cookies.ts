import type { Ctx } from './context.js';
import type { User } from './model.js';

export const ACCESS_COOKIE = 'ws-access-token';
export const USER_COOKIE = 'user';
// The refresh token never needs to reach page scripts, so it travels in a cookie of
// its own that they cannot read.
export const REFRESH_COOKIE = 'ws-refresh-token';

export function parseCookies(header: string | undefined): Record<string, string> {
  const out: Record<string, string> = {};
  if (!header) return out;
  for (const part of header.split(';')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    const name = part.slice(0, eq).trim();
    if (name && !(name in out)) out[name] = part.slice(eq + 1).trim();
  }
  return out;
}

function cookie(
  name: string,
  value: string,
  maxAgeSeconds: number,
  secure: boolean,
  httpOnly: boolean,
): string {
  const parts = [`${name}=${value}`, 'Path=/', `Max-Age=${maxAgeSeconds}`, 'SameSite=Lax'];
  if (secure) parts.push('Secure');
  if (httpOnly) parts.push('HttpOnly');
  return parts.join('; ');
}

export function userCookieValue(user: User, teamUrl: string | null): string {
  return encodeURIComponent(
    JSON.stringify({
      id: user.id,
      email: user.email,
      firstname: user.firstname,
      lastname: user.lastname,
      profileImg: user.profileImg,
      language: user.language,
      team: user.teamId ? { id: user.teamId, url: teamUrl } : null,
    }),
  );
}

export function setSignInCookies(ctx: Ctx, user: User, token: string, refreshToken: string): void {
  if (!ctx.cookies) return;
  const { secureCookies, sessions, store } = ctx.services;
  // The cookies outlive the short access token so that the client still holds a
  // token to present when it asks for a refresh.
  const maxAge = Math.floor(sessions.refreshTtlMs / 1000);
  const teamUrl = user.teamId ? (store.teams.get(user.teamId)?.url ?? null) : null;
  ctx.cookies.outgoing.push(
    cookie(USER_COOKIE, userCookieValue(user, teamUrl), maxAge, secureCookies, false),
    cookie(ACCESS_COOKIE, token, maxAge, secureCookies, false),
    cookie(REFRESH_COOKIE, refreshToken, maxAge, secureCookies, true),
  );
}

// Starts a session for the user and hands its tokens to the client.
export function signIn(ctx: Ctx, user: User): { token: string; user: User } {
  const { session, token } = ctx.services.sessions.start(user.id);
  setSignInCookies(ctx, user, token, session.refreshToken);
  return { token, user };
}

export function clearSignInCookies(ctx: Ctx): void {
  if (!ctx.cookies) return;
  const secure = ctx.services.secureCookies;
  ctx.cookies.outgoing.push(
    cookie(USER_COOKIE, '', 0, secure, false),
    cookie(ACCESS_COOKIE, '', 0, secure, false),
    cookie(REFRESH_COOKIE, '', 0, secure, true),
  );
}
