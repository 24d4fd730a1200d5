import type { ReactElement } from 'react';
import { ApolloClient, ApolloProvider, HttpLink } from '@apollo/client';
import { render } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { createCache } from '../../utils/startup/api/cache';
import { browserFetch } from '../../utils/startup/api/devserver.testkit';
import type { LoopbackDevserver } from '../../utils/startup/api/devserver.testkit';

export function devserverClient(server: LoopbackDevserver) {
  return new ApolloClient({
    link: new HttpLink({ uri: server.origin, fetch: browserFetch(server) }),
    // The page's own cache rules, so the tests store answers as the application does.
    cache: createCache(),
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
