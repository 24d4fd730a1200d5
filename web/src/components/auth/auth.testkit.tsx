import type { ReactElement } from 'react';
import { ApolloClient, ApolloProvider, HttpLink, InMemoryCache } from '@apollo/client';
import { render } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import type { LoopbackDevserver } from '../../utils/startup/api/devserver.testkit';

// The page's cookie jar for a loopback devserver: script-readable cookies in
// document.cookie, HttpOnly ones in a side table, as a browser keeps them.
const httpOnly = new Map<string, string>();

export function clearSessionCookies(): void {
  for (const name of ['user', 'ws-access-token']) document.cookie = `${name}=; Max-Age=0; Path=/`;
  httpOnly.clear();
}

export function browserFetch(server: LoopbackDevserver): typeof fetch {
  const realFetch = globalThis.fetch;
  return async (input, init = {}) => {
    const headers = new Headers(init.headers);
    const cookies = [document.cookie, ...[...httpOnly].map(([k, v]) => `${k}=${v}`)];
    headers.set('cookie', cookies.filter(Boolean).join('; '));
    const url = input instanceof Request ? input.url : input.toString();
    const response = await realFetch(url.startsWith('/') ? new URL(url, server.origin) : input, {
      ...init,
      headers,
    });
    for (const line of response.headers.getSetCookie()) {
      if (!/;\s*HttpOnly/i.test(line)) {
        document.cookie = line;
        continue;
      }
      const pair = line.split(';')[0]!;
      const eq = pair.indexOf('=');
      if (/;\s*Max-Age=0/i.test(line)) httpOnly.delete(pair.slice(0, eq));
      else httpOnly.set(pair.slice(0, eq), pair.slice(eq + 1));
    }
    return response;
  };
}

export function devserverClient(server: LoopbackDevserver) {
  return new ApolloClient({
    link: new HttpLink({ uri: server.origin, fetch: browserFetch(server) }),
    cache: new InMemoryCache(),
  });
}

/** Reads a test control of the devserver. */
export async function control<T>(
  server: LoopbackDevserver,
  path: string,
  body?: unknown,
): Promise<T> {
  const response = await fetch(
    new URL(path, server.origin),
    body === undefined
      ? {}
      : {
          method: 'POST',
          headers: { 'content-type': 'application/json' },
          body: JSON.stringify(body),
        },
  );
  return (await response.json()) as T;
}

function LocationProbe() {
  const location = useLocation();
  return <output data-testid="location">{`${location.pathname}${location.search}`}</output>;
}

/** Renders one page at a path, with a probe that shows where the router went. */
export function renderPage(
  page: ReactElement,
  { client, path, route }: { client: ApolloClient<unknown>; path: string; route: string },
) {
  return render(
    <ApolloProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path={route} element={page} />
          <Route path="*" element={null} />
        </Routes>
        <LocationProbe />
      </MemoryRouter>
    </ApolloProvider>,
  );
}
