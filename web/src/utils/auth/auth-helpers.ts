import type { Platform } from '../helpers/detect-platform';
import type { AuthSettings } from '../startup/config';
import { teamHost } from '../helpers/team-host';

export const CODE_LENGTH = 6;

export type AuthField = 'email' | 'password' | 'fullname' | 'confirm';

/** Every field's error: false, or the text shown under it. */
export type FieldErrors = Record<AuthField, string | false>;

export const NO_ERRORS: FieldErrors = {
  email: false,
  password: false,
  fullname: false,
  confirm: false,
};

export interface AuthResult {
  success: boolean;
  token?: string;
  error?: string;
}

/** The address as both the availability check and the requests use it: without any blank. */
export function cleanEmail(text: string): string {
  return text.replace(/\s/g, '');
}

export function splitFullName(fullname: string): { firstname: string; lastname: string } {
  const [firstname = '', ...rest] = fullname.trim().split(' ');
  return { firstname, lastname: rest.length ? rest.join(' ') : ' ' };
}

/** Lower case, then each space-separated word with a capital; blanks are kept as typed. */
export function capitaliseWords(text: string): string {
  return text
    .toLowerCase()
    .split(' ')
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(' ');
}

export function mapLoginError(message: string): { field: 'email' | 'password'; text: string } {
  return message.includes('No such user found')
    ? { field: 'email', text: 'Invalid email' }
    : { field: 'password', text: 'Invalid password' };
}

/** Whether an answer of the availability check leaves the address free for a new account. */
export function isAvailable(answer: string | null | undefined): boolean {
  return answer === 'No Registered' || answer === 'Pending Registration';
}

/** Keeps the digits of a typed or pasted code, at most `CODE_LENGTH` of them. */
export function sanitiseCode(text: string): string {
  return text.replace(/\D/g, '').slice(0, CODE_LENGTH);
}

export interface PageLocation {
  protocol: string;
  host: string;
  search: string;
}

export type AuthRedirect = { kind: 'navigate'; to: string } | { kind: 'load'; url: string };

/** Where the page goes once a sign-in or a verification has produced a session. */
export function redirectAfterAuth(input: {
  platform: Platform;
  local: boolean;
  location: PageLocation;
  token: string;
  email: string;
  teamUrl?: string | null;
  settings: Pick<AuthSettings, 'appHost' | 'serviceDomain'>;
}): AuthRedirect {
  const { platform, local, location, token, email, teamUrl, settings } = input;
  if (platform !== 'desktop') {
    // The page's own `token` and `email` (a verification link's) give way to the session's:
    // the hand-off page reads the first of each, and the app needs exactly one.
    const rest = [...new URLSearchParams(location.search)].filter(
      ([name]) => name !== 'token' && name !== 'email',
    );
    const pairs: [string, string][] = [['token', token], ['email', email], ...rest];
    const query = pairs.map(
      ([name, value]) => `${encodeURIComponent(name)}=${encodeURIComponent(value)}`,
    );
    return { kind: 'navigate', to: `/redirect?${query.join('&')}` };
  }
  const host = local ? location.host : teamHost(teamUrl, settings);
  return { kind: 'load', url: `${location.protocol}//${host}${location.search}` };
}

// base64 of the UTF-8 bytes: `btoa` alone accepts only Latin-1 and throws on the rest.
export function base64FromText(text: string): string {
  let binary = '';
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary);
}

export interface OAuthState {
  project?: string;
  invited?: string;
  updated?: string;
  authType: 'signin';
  redirectUri: string;
  platform: Platform;
  queryParams: Record<string, string>;
}

export function buildOAuthState(input: {
  params: { project?: string; invited?: string; user?: string };
  search: string;
  origin: string;
  platform: Platform;
}): OAuthState {
  const { params, search, origin, platform } = input;
  const queryParams: Record<string, string> = {};
  for (const [name, value] of new URLSearchParams(search)) queryParams[name] = value;
  const invited = params.invited && params.invited !== 'undefined' ? params.invited : undefined;
  // JSON.stringify leaves out the fields that are undefined.
  return {
    project: params.project || undefined,
    invited,
    updated: params.user || undefined,
    authType: 'signin',
    redirectUri: `${origin}/redirect`,
    platform,
    queryParams,
  };
}

/** The `state` query value: JSON, base64 of its UTF-8 text, URL-encoded. */
export function encodeOAuthState(state: OAuthState): string {
  return encodeURIComponent(base64FromText(JSON.stringify(state)));
}

export function deepLink(
  token: string | null | undefined,
  email: string | null | undefined,
): string {
  if (!token || !email) return 'halvenrod://';
  return `halvenrod://login?token=${encodeURIComponent(token)}&email=${encodeURIComponent(email)}`;
}
