import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import { StrictMode, isValidElement } from 'react';
import { RouterProvider, createMemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ThemeProvider } from '../../prismel/providers/ThemeProvider';
import { hvMuLogo } from '../../prismel/components/Icons';
import type { ToastParams } from '../../prismel/utils/toast';
import type * as KitDialogs from '../../prismel/providers/ThemeProvider';
import { scriptedLink } from '../../test/scripted-link';
import { useDashboardStore } from '../stores/use-dashboard-store';
import Dashboard from './Dashboard';
import { LAZY } from '../../test/lazy';

// The session start has tests of its own and needs the data client; here only that it runs.
const useInitializeUser = vi.fn<() => void>();
vi.mock('../../hooks/users/use-initialize-user', () => ({
  useInitializeUser: () => useInitializeUser(),
}));
// The realtime hub that the layout mounts has tests of its own and needs the data client too.
const useSubscriptions = vi.fn<() => void>();
vi.mock('../../hooks/use-subscriptions', () => ({
  useSubscriptions: () => useSubscriptions(),
}));

// The home screen reads the user's work through the data client; its own tests render it.
vi.mock('./Mainscreen/Home', async () => {
  const { ScreenStub } = await import('./Mainscreen/ScreenStub');
  return {
    default: () => (
      <ScreenStub screen="Home" title="Home">
        home
      </ScreenStub>
    ),
  };
});

// The kit's toast shows only its variant's dot, so the requested icon is read from the request.
const toastRequests: ToastParams[] = [];
vi.mock('../../prismel/providers/ThemeProvider', async (importOriginal) => {
  const kit = await importOriginal<typeof KitDialogs>();
  return {
    ...kit,
    useDialog: () => {
      const dialog = kit.useDialog();
      return {
        ...dialog,
        showToast: (params: ToastParams) => {
          toastRequests.push(params);
          dialog.showToast(params);
        },
      };
    },
  };
});

function iconOf(params: ToastParams | undefined) {
  const icon = params?.icon;
  if (!isValidElement<{ icon?: unknown; size?: string }>(icon)) return undefined;
  return { isLogo: icon.props.icon === hvMuLogo, size: icon.props.size };
}

function renderAt(path: string, { strict = false, onReady = vi.fn() } = {}) {
  const router = createMemoryRouter(
    [{ path: '/:project/:category?/:id?/:id2?', element: <Dashboard onReady={onReady} /> }],
    { initialEntries: ['/before', path], initialIndex: 1 },
  );
  // The frame reads the user and the team; nothing is signed in, so they stay empty.
  const client = new ApolloClient({ cache: new InMemoryCache(), link: scriptedLink({}).link });
  const tree = (
    <ApolloProvider client={client}>
      <ThemeProvider>
        <RouterProvider router={router} />
      </ThemeProvider>
    </ApolloProvider>
  );
  render(strict ? <StrictMode>{tree}</StrictMode> : tree);
  return { router, onReady };
}

const address = (router: ReturnType<typeof renderAt>['router']) =>
  router.state.location.pathname + router.state.location.search;
const toasts = () =>
  screen.queryAllByTestId('toast').map((node) => ({
    variant: node.getAttribute('data-variant'),
    text: node.textContent,
  }));

beforeEach(() => {
  useInitializeUser.mockClear();
  useSubscriptions.mockClear();
  toastRequests.length = 0;
  useDashboardStore.setState({
    modal: undefined,
    gallery: undefined,
    slidebar: undefined,
    chatId: undefined,
  });
});
afterEach(cleanup);

describe('Dashboard', () => {
  it('starts the session and the realtime hub, shows the route screen, then reports readiness once', async () => {
    const { onReady } = renderAt('/overview');
    await screen.findByRole('heading', { name: 'Home' }, LAZY);
    expect(useInitializeUser).toHaveBeenCalled();
    expect(useSubscriptions).toHaveBeenCalled();
    expect(onReady).toHaveBeenCalledTimes(1);
    expect(document.querySelector('main')?.getAttribute('data-screen')).toBe('home');
  });

  it('mounts the gallery only while the store has one', async () => {
    renderAt('/overview');
    await screen.findByRole('heading', { name: 'Home' }, LAZY);
    expect(document.querySelector('[data-gallery]')).toBeNull();
    act(() => useDashboardStore.getState().setGallery('file-1'));
    await waitFor(() => expect(document.querySelector('[data-gallery]')).not.toBeNull(), LAZY);
    act(() => useDashboardStore.getState().setGallery());
    expect(document.querySelector('[data-gallery]')).toBeNull();
  });

  it.each([
    ['error=Token%20expired%20%26%20revoked', 'Token expired & revoked'],
    ['error=Access+denied&x=1', 'Access denied'],
  ])('?%s shows the error toast "Error: " %j and drops the query', async (query, text) => {
    const { router } = renderAt(`/overview?${query}`);
    await waitFor(() => expect(toasts()).toHaveLength(1));
    const [toast] = toasts();
    expect(toast?.variant).toBe('error');
    expect(toast?.text).toContain(`Error: ${text}`);
    expect(screen.getByText('Error:', { exact: true }).textContent).toBe('Error: ');
    expect(screen.getByText(text, { exact: true })).not.toBeNull();
    await waitFor(() => expect(address(router)).toBe('/overview'));
    expect(router.state.historyAction).toBe('REPLACE');
    expect(useDashboardStore.getState().modal).toBeUndefined();
    expect(iconOf(toastRequests[0])).toEqual({ isLogo: true, size: 'small' });
  });

  it('?calendar shows the info toast, opens the calendar panel and the calendar dialog', async () => {
    useDashboardStore.getState().setChat('chat-1');
    const { router } = renderAt('/5f8a1c2b3d4e5f6a7b8c9d0e/tasks?calendar=true');
    await waitFor(() => expect(toasts()).toHaveLength(1));
    expect(toasts()[0]?.variant).toBe('info');
    expect(iconOf(toastRequests[0])).toEqual({ isLogo: true, size: 'small' });
    const description = screen.getByText('synced with success');
    expect(description.textContent).toBe(' synced with success');
    expect(screen.getByText('Calendar', { selector: 'li *' })).not.toBeNull();
    await waitFor(() => expect(address(router)).toBe('/5f8a1c2b3d4e5f6a7b8c9d0e/tasks'));
    const state = useDashboardStore.getState();
    expect(state.slidebar).toBe('calendar');
    expect(state.chatId).toBeUndefined();
    expect(state.modal?.type).toBe('syncCalendar');
    await waitFor(
      () => expect(document.querySelector('[data-dialog="SyncCalendar"]')).not.toBeNull(),
      LAZY,
    );
  });

  it('shows a notice once under StrictMode', async () => {
    const { router } = renderAt('/overview?error=Nope', { strict: true });
    await waitFor(() => expect(address(router)).toBe('/overview'));
    await act(() => new Promise((resolve) => setTimeout(resolve, 50)));
    expect(toasts()).toHaveLength(1);
  });

  it('without a notice in the query shows no toast and keeps the address', async () => {
    const { router } = renderAt('/overview?view=list');
    await screen.findByRole('heading', { name: 'Home' }, LAZY);
    expect(toasts()).toEqual([]);
    expect(address(router)).toBe('/overview?view=list');
  });
});
