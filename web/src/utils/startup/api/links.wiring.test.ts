import { execute, gql } from '@apollo/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { buildConfig } from '../config';
import { SHOW_TOAST_EVENT } from '../../../prismel/utils/toast';
import type { ToastParams } from '../../../prismel/utils/toast';
import { createApiLinks } from './links';

const QUERY = gql`
  query GetUser {
    getUser {
      id
    }
  }
`;
const SUBSCRIPTION = gql`
  subscription SubTask {
    subTask {
      id
    }
  }
`;

class FakeSocket {
  static opened: { url: string; protocol: string }[] = [];
  readyState = 0;
  onopen: (() => void) | null = null;
  onclose: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onmessage: (() => void) | null = null;
  constructor(url: string, protocol: string) {
    FakeSocket.opened.push({ url, protocol });
  }
  send() {}
  close() {}
}

afterEach(() => {
  vi.unstubAllGlobals();
  FakeSocket.opened = [];
});

describe('createApiLinks', () => {
  it.each([
    ['query', QUERY, 1, 0],
    ['subscription', SUBSCRIPTION, 0, 1],
  ])('a %s goes to its transport', async (_kind, query, posts, sockets) => {
    const fetchMock = vi.fn(() =>
      Promise.resolve(
        new Response(JSON.stringify({ data: { getUser: { id: 'u1' } } }), {
          headers: { 'Content-Type': 'application/json' },
        }),
      ),
    );
    vi.stubGlobal('fetch', fetchMock);
    vi.stubGlobal('WebSocket', FakeSocket);
    const { enhancedLink } = createApiLinks(() => {}, { cookies: () => '' });
    // The socket is lazy: building the links opens nothing.
    expect(FakeSocket.opened).toEqual([]);
    const subscription = execute(enhancedLink, { query }).subscribe({ error: () => {} });
    await vi.waitFor(() => {
      expect(fetchMock).toHaveBeenCalledTimes(posts);
      expect(FakeSocket.opened).toHaveLength(sockets);
    });
    subscription.unsubscribe();
    if (posts) {
      const [url, init] = fetchMock.mock.calls[0] as unknown as [string, RequestInit];
      expect(url).toBe(buildConfig.apiOrigin);
      expect(init.method).toBe('POST');
      expect(init.credentials).toBe('include');
      expect(Object.keys(init.headers ?? {}).sort()).toEqual(['accept', 'content-type']);
    } else {
      expect(FakeSocket.opened[0]).toEqual({
        url: buildConfig.subscriptionUrl,
        protocol: 'graphql-transport-ws',
      });
    }
  });

  it('a server error reaches the kit as one informational toast with the text verbatim', async () => {
    vi.stubGlobal(
      'fetch',
      vi.fn(() =>
        Promise.resolve(
          new Response(JSON.stringify({ data: null, errors: [{ message: 'Wrong Project' }] }), {
            headers: { 'Content-Type': 'application/json' },
          }),
        ),
      ),
    );
    const toasts: ToastParams[] = [];
    const listener = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
    window.addEventListener(SHOW_TOAST_EVENT, listener);
    try {
      const { enhancedLink } = createApiLinks(() => {}, { cookies: () => '' });
      await new Promise<void>((resolve) => {
        execute(enhancedLink, { query: QUERY }).subscribe({
          complete: resolve,
          error: () => resolve(),
        });
      });
    } finally {
      window.removeEventListener(SHOW_TOAST_EVENT, listener);
    }
    expect(toasts.map(({ icon, ...rest }) => ({ ...rest, hasIcon: icon !== undefined }))).toEqual([
      { variant: 'info', title: '', description: 'Wrong Project', hasIcon: true },
    ]);
  });
});
