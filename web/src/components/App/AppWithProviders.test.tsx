import { ApolloClient, ApolloLink, InMemoryCache } from '@apollo/client';
import type { NormalizedCacheObject } from '@apollo/client';
import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AppWithProviders } from './AppWithProviders';
import type { StartupDeps } from './AppWithProviders';
import { LAZY } from '../../test/lazy';

function testClient(): ApolloClient<NormalizedCacheObject> {
  return new ApolloClient({ cache: new InMemoryCache(), link: ApolloLink.empty() });
}

function deferred<T = void>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

function deps(overrides: Partial<StartupDeps> = {}): StartupDeps {
  return {
    createClient: () => Promise.resolve({ client: testClient() }),
    prefetch: () => Promise.resolve(true),
    loadDashboard: () => Promise.resolve(),
    preloadRoute: () => Promise.resolve(),
    timeoutMs: 20_000,
    ...overrides,
  };
}

const splash = () => screen.queryByTestId('hv-loading');
const fading = () => splash()?.className.includes('hv-loading--fading') ?? false;
const flush = () => act(() => vi.advanceTimersByTimeAsync(0));

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.restoreAllMocks();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
  window.history.replaceState(null, '', '/');
});

describe('AppWithProviders', () => {
  it('shows the splash first, then on a light-weight path fades it as soon as the client exists', async () => {
    vi.useFakeTimers();
    window.history.replaceState(null, '', '/share/doc/1');
    const prefetch = vi.fn(() => Promise.resolve(true));
    render(<AppWithProviders deps={deps({ prefetch })} />);
    expect(splash()).not.toBeNull();
    expect(fading()).toBe(false);
    await flush();
    expect(fading()).toBe(true);
    expect(prefetch).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(600));
    expect(splash()).toBeNull();
    await vi.waitFor(
      () => expect(screen.getByText('This is the shared document page.')).not.toBeNull(),
      LAZY,
    );
  });

  it('on a dashboard path waits for the prefetch and both chunks, then for the dashboard to paint', async () => {
    vi.useFakeTimers();
    document.cookie = 'user=%7B%7D';
    window.history.replaceState(null, '', '/overview');
    const prefetch = deferred<boolean>();
    const dashboard = deferred();
    const route = deferred();
    render(
      <AppWithProviders
        deps={deps({
          prefetch: () => prefetch.promise,
          loadDashboard: () => dashboard.promise,
          preloadRoute: () => route.promise,
        })}
      />,
    );
    await flush();
    prefetch.resolve(true);
    route.resolve();
    await flush();
    expect(screen.queryByRole('main')).toBeNull();
    // A failed dashboard chunk is left to the route's own lazy import.
    dashboard.reject(new Error('Failed to fetch dynamically imported module: /Dashboard.js'));
    await flush();
    expect(screen.queryByText('Oops! Something went wrong.')).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(50));
    await vi.waitFor(
      () => expect(document.querySelector('[data-page="Dashboard"]')).not.toBeNull(),
      LAZY,
    );
    // The dashboard's effects, its readiness signal among them, run once the scheduler turns.
    await flush();
    expect(fading()).toBe(true);
  });

  it('replaces the splash with the error panel when the client cannot be created', async () => {
    vi.useFakeTimers();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(
      <AppWithProviders
        deps={deps({ createClient: () => Promise.reject(new Error('broken cache snapshot')) })}
      />,
    );
    await flush();
    expect(screen.getByRole('button', { name: 'Try again' })).not.toBeNull();
    expect(screen.getByText('Oops! Something went wrong.')).not.toBeNull();
    expect(fading()).toBe(true);
    expect(console.error).toHaveBeenCalled();
  });

  it('gives up on a prefetch that never answers after the bound, showing the error panel', async () => {
    vi.useFakeTimers();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    window.history.replaceState(null, '', '/overview');
    render(
      <AppWithProviders deps={deps({ prefetch: () => new Promise(() => {}), timeoutMs: 5000 })} />,
    );
    await act(() => vi.advanceTimersByTimeAsync(4999));
    expect(screen.queryByText('Oops! Something went wrong.')).toBeNull();
    expect(fading()).toBe(false);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(screen.getByText('Oops! Something went wrong.')).not.toBeNull();
    expect(fading()).toBe(true);
  });

  it('keeps starting when the prefetch itself fails', async () => {
    vi.useFakeTimers();
    window.history.replaceState(null, '', '/chats');
    render(
      <AppWithProviders deps={deps({ prefetch: () => Promise.reject(new Error('offline')) })} />,
    );
    await act(() => vi.advanceTimersByTimeAsync(50));
    await vi.waitFor(
      () => expect(document.querySelector('[data-page="Dashboard"]')).not.toBeNull(),
      LAZY,
    );
    expect(screen.queryByText('Oops! Something went wrong.')).toBeNull();
  });
});
