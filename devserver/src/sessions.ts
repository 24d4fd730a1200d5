import { randomBytes } from 'node:crypto';

export const NO_ACCESS_TOKEN = 'No access token';
export const TOKEN_EXPIRED = 'Token expired or invalid';
export const INVALID_REFRESH_TOKEN = 'Invalid refresh token';

export interface Session {
  id: string;
  userId: string;
  refreshToken: string;
  refreshExpiresAt: number;
}

interface AccessToken {
  sessionId: string;
  expiresAt: number;
}

export type Verified = { ok: true; session: Session } | { ok: false; message: string };

function opaque(): string {
  return randomBytes(32).toString('base64url');
}

// Tokens are opaque and live only in this process, so a restart signs everyone out,
// which is what a fresh development instance should do.
export class Sessions {
  private readonly sessions = new Map<string, Session>();
  private readonly access = new Map<string, AccessToken>();
  private readonly byRefresh = new Map<string, string>();

  constructor(
    private readonly accessTtlMs: number,
    readonly refreshTtlMs: number,
  ) {}

  start(userId: string): { session: Session; token: string } {
    const session: Session = {
      id: opaque(),
      userId,
      refreshToken: opaque(),
      refreshExpiresAt: Date.now() + this.refreshTtlMs,
    };
    this.sessions.set(session.id, session);
    this.byRefresh.set(session.refreshToken, session.id);
    return { session, token: this.issue(session) };
  }

  private issue(session: Session): string {
    const token = opaque();
    this.access.set(token, { sessionId: session.id, expiresAt: Date.now() + this.accessTtlMs });
    return token;
  }

  verify(token: string | undefined): Verified {
    if (!token) return { ok: false, message: NO_ACCESS_TOKEN };
    const entry = this.access.get(token);
    const session = entry && this.sessions.get(entry.sessionId);
    if (!entry || !session || entry.expiresAt <= Date.now())
      return { ok: false, message: TOKEN_EXPIRED };
    return { ok: true, session };
  }

  // Each refresh token works once: the answer carries its successor and the used one is
  // forgotten, so a copied token is worthless after its owner's next refresh. Clients that
  // expire on several operations at once must therefore share one refresh.
  refresh(refreshToken: string | undefined): { session: Session; token: string } | null {
    const sessionId = refreshToken ? this.byRefresh.get(refreshToken) : undefined;
    const session = sessionId ? this.sessions.get(sessionId) : undefined;
    if (!session || session.refreshExpiresAt <= Date.now()) return null;
    this.byRefresh.delete(session.refreshToken);
    session.refreshToken = opaque();
    this.byRefresh.set(session.refreshToken, session.id);
    return { session, token: this.issue(session) };
  }

  isLive(sessionId: string): boolean {
    const session = this.sessions.get(sessionId);
    return !!session && session.refreshExpiresAt > Date.now();
  }

  end(sessionId: string): void {
    const session = this.sessions.get(sessionId);
    if (!session) return;
    this.sessions.delete(sessionId);
    this.byRefresh.delete(session.refreshToken);
    for (const [token, entry] of this.access)
      if (entry.sessionId === sessionId) this.access.delete(token);
  }

  endByRefresh(refreshToken: string | undefined): void {
    const sessionId = refreshToken ? this.byRefresh.get(refreshToken) : undefined;
    if (sessionId) this.end(sessionId);
  }

  endAllOf(userId: string, keepSessionId?: string): void {
    for (const s of [...this.sessions.values()])
      if (s.userId === userId && s.id !== keepSessionId) this.end(s.id);
  }

  // Test control: the given token, or every token of the user, stops working now.
  expire(match: { token?: string; userId?: string }): number {
    let count = 0;
    for (const [token, entry] of this.access) {
      const session = this.sessions.get(entry.sessionId);
      if (token === match.token || (match.userId && session?.userId === match.userId)) {
        entry.expiresAt = 0;
        count++;
      }
    }
    return count;
  }
}
