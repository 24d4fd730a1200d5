import { getCookie } from './get-cookie';

/** The signed-in user's id as the `user` cookie carries it (URL-encoded JSON of the user). */
export function cookieUserId(cookies: string = document.cookie): string | undefined {
  const raw = getCookie('user', cookies);
  if (!raw) return undefined;
  try {
    const id: unknown = (JSON.parse(decodeURIComponent(raw)) as { id?: unknown } | null)?.id;
    return typeof id === 'string' && id ? id : undefined;
  } catch {
    return undefined;
  }
}
