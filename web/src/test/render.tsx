import type { ReactElement, ReactNode } from 'react';
import type { ApolloClient } from '@apollo/client';
import { ApolloProvider } from '@apollo/client';
import { render } from '@testing-library/react';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { ThemeProvider } from '../prismel/providers/ThemeProvider';

export interface ProviderOptions {
  /** The GraphQL client: against a devserver, or on a scripted link. None leaves it out. */
  client?: ApolloClient<unknown>;
  /** The address the router starts at. */
  path?: string;
  /** Route patterns that show the element; any other address shows nothing. */
  routes?: string[];
}

function LocationProbe() {
  const location = useLocation();
  return <output data-testid="location">{`${location.pathname}${location.search}`}</output>;
}

/**
 * The providers the application mounts around its pages (the kit's theme with its dialog
 * and toasts, the router, the GraphQL client when given), with `element` on `routes` and a
 * probe that shows where the router went.
 */
function Providers({
  client,
  path = '/',
  routes = ['*'],
  children,
}: ProviderOptions & { children: ReactNode }) {
  const tree = (
    <ThemeProvider>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          {routes.map((route) => (
            <Route key={route} path={route} element={children} />
          ))}
          {routes.includes('*') ? null : <Route path="*" element={null} />}
        </Routes>
        <LocationProbe />
      </MemoryRouter>
    </ThemeProvider>
  );
  return client ? <ApolloProvider client={client}>{tree}</ApolloProvider> : tree;
}

/** Renders `element` inside the application's providers. */
export function renderWithProviders(element: ReactElement, options: ProviderOptions = {}) {
  return render(<Providers {...options}>{element}</Providers>);
}

/** The same providers as a wrapper, for `renderHook`. */
export function providersWrapper(options: ProviderOptions = {}) {
  return function Wrapper({ children }: { children: ReactNode }) {
    return <Providers {...options}>{children}</Providers>;
  };
}
