import { gql } from '@apollo/client';
import { act, cleanup, renderHook, screen, waitFor } from '@testing-library/react';
import {
  afterAll,
  afterEach,
  beforeAll,
  beforeEach,
  describe,
  expect,
  it,
  vi,
  type MockInstance,
} from 'vitest';
import { useChatStore } from '../../components/stores/use-chat-store';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { pageNavigation } from '../../utils/helpers/page-navigation';
import { CACHE_SNAPSHOT_KEY } from '../../utils/startup/api/cache';
import {
  ADA,
  BEN,
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  control,
  devserverClient,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { resetInitializeUserMemory, sessionHost, useInitializeUser } from './use-initialize-user';
import { useSignOut } from './use-sign-out';
import { useUserAuth } from './use-user-auth';
import { useUserDelete } from './use-user-delete';

// Everything the session code reports, in order, across the tracker and the tag manager.
const calls: unknown[][] = [];
vi.mock('../../utils/analytics/use-tracker', () => {
  const tracker = {
    track: (...args: unknown[]) => calls.push(['track', ...args]),
    updateUser: (user: unknown) => calls.push(['updateUser', user]),
    updateTeam: () => undefined,
  };
  return { tracker, useTracker: () => tracker };
});
vi.mock('../../hooks/analytics/use-analytics', () => {
  const analytics = {
    sendVirtualPageview: () => Promise.resolve(),
    sendAuthEvent: (event: { eventAction: string; eventLabel?: string }) => {
      calls.push(['authEvent', event.eventAction, event.eventLabel]);
      return Promise.resolve();
    },
  };
  return { useAnalytics: () => analytics, trackReditus: () => undefined };
});
const local = { value: false };
vi.mock('../../utils/helpers/is-localhost', () => ({ isLocalhost: () => local.value }));

let server: LoopbackDevserver;
let load: MockInstance<typeof pageNavigation.load>;

beforeAll(async () => {
  server = await startDevserver();
});
afterAll(() => server.stop());
beforeEach(() => {
  clearSessionCookies();
  calls.length = 0;
  local.value = false;
  resetInitializeUserMemory();
  useDashboardStore.setState({ modal: undefined, step: 3 });
  localStorage.clear();
  document.documentElement.removeAttribute('data-theme');
  load = vi.spyOn(pageNavigation, 'load').mockImplementation(() => undefined);
});
afterEach(async () => {
  cleanup();
  vi.restoreAllMocks();
  await control(server, '/__test/delay-operation', { operationName: 'GetTeam', ms: 0 });
});

async function signedInClient(email: string) {
  await signInAs(server, email);
  return devserverClient(server);
}

/** Signs in one of the OAuth stand-in's identities, each created on its first use. */
async function providerClient(provider: 'google' | 'apple') {
  const state = btoa(
    JSON.stringify({
      authType: 'signin',
      redirectUri: `${server.origin}redirect`,
      platform: 'desktop',
    }),
  );
  const res = await browserFetch(server)(
    `${server.origin}api/oauth/${provider}/start?state=${encodeURIComponent(state)}`,
    {
      redirect: 'manual',
    },
  );
  expect(res.status).toBe(302);
  return devserverClient(server);
}

const routerPath = () => screen.getByTestId('location').textContent;

function wrapperFor(client: ReturnType<typeof devserverClient>, path = '/') {
  return providersWrapper({ client, path });
}

const received = async (operation: string) =>
  (await control<{ operation: string | null }[]>(server, '/__test/received')).filter(
    (r) => r.operation === operation,
  ).length;

describe('sessionHost', () => {
  const team = { id: 't', url: 'demo' };
  it.each([
    [
      'a local origin stays',
      { local: true, pathname: '/', currentHost: 'localhost:3000', team },
      undefined,
    ],
    [
      'a meeting room stays',
      { local: false, pathname: '/meetingroom/1', currentHost: 'x.com', team },
      undefined,
    ],
    [
      'a team with a url goes to its host',
      { local: false, pathname: '/', currentHost: 'app.halvenrod.com', team },
      'demo.halvenrod.com',
    ],
    [
      'already on the team host stays',
      { local: false, pathname: '/', currentHost: 'demo.halvenrod.com', team },
      undefined,
    ],
    [
      'a team without url goes to the shared host',
      { local: false, pathname: '/', currentHost: 'demo.halvenrod.com', team: { id: 't' } },
      'app.halvenrod.com',
    ],
  ])('%s', (_name, input, expected) => {
    expect(sessionHost(input)).toBe(expected);
  });
});

describe('useInitializeUser', () => {
  it('decides the host only once the team has arrived, so it never passes through the shared host', async () => {
    const client = await signedInClient(ADA);
    await control(server, '/__test/delay-operation', { operationName: 'GetTeam', ms: 400 });
    renderHook(() => useInitializeUser(), { wrapper: wrapperFor(client) });
    await waitFor(
      () => expect(calls).toContainEqual(['track', 'auth_login_successful', expect.anything()]),
      {
        timeout: 3000,
      },
    );
    expect(load.mock.calls).toEqual([['https://demo.halvenrod.com/']]);
  });

  it('on a local origin keeps the host, sets the light theme without a setting and runs once', async () => {
    local.value = true;
    const client = await signedInClient(BEN);
    const { rerender } = renderHook(() => useInitializeUser(), { wrapper: wrapperFor(client) });
    await waitFor(() => expect(document.documentElement.getAttribute('data-theme')).toBe('light'));
    rerender();
    expect(localStorage.getItem('darkmode')).toBe('false');
    expect(load).not.toHaveBeenCalled();
    expect(calls.filter((c) => c[0] === 'updateUser')).toHaveLength(1);
  });

  it('a first Google sign-in sends userCreated, userConfirmed, then the completed sign-up', async () => {
    local.value = true;
    const client = await providerClient('google');
    renderHook(() => useInitializeUser(), { wrapper: wrapperFor(client) });
    await waitFor(() => expect(calls.some((c) => c[1] === 'auth_signup_completed')).toBe(true));
    expect(calls.filter((c) => c[0] !== 'updateUser').map((c) => c.slice(0, 3))).toEqual([
      ['authEvent', 'userCreated', 'google'],
      ['authEvent', 'userConfirmed', 'google'],
      [
        'track',
        'auth_signup_completed',
        expect.objectContaining({ userId: expect.any(String) as string }),
      ],
    ]);
  });

  it('waits for an open dialog, then opens the wizard once and marks the team as offered', async () => {
    local.value = true;
    const client = await providerClient('apple');
    useDashboardStore.setState({ modal: { type: 'task' } });
    const before = await received('ConfigureWorkspace');
    renderHook(() => useInitializeUser(), { wrapper: wrapperFor(client) });
    await waitFor(() => expect(calls.length).toBeGreaterThan(0));
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect(await received('ConfigureWorkspace')).toBe(before);
    act(() => useDashboardStore.getState().setModal());
    await waitFor(() => expect(useDashboardStore.getState().modal?.type).toBe('welcomeuser'));
    expect(useDashboardStore.getState().step).toBe(0);
    await waitFor(async () => expect(await received('ConfigureWorkspace')).toBe(before + 1));
    const team = await client.query<{ getTeam: { onboarding: Record<string, unknown> } }>({
      query: gql`
        query GetTeam {
          getTeam {
            id
            onboarding {
              role
              teamSize
              workType
              currentTools
              interestedFeatures
              initialModal
            }
          }
        }
      `,
      fetchPolicy: 'network-only',
    });
    expect(team.data.getTeam.onboarding).toMatchObject({
      role: '',
      teamSize: '',
      workType: [],
      currentTools: [],
      interestedFeatures: [],
      initialModal: true,
    });
    // Closing the wizard does not bring it back for the same team.
    act(() => useDashboardStore.getState().setModal());
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(useDashboardStore.getState().modal).toBeUndefined();
  });
});

describe('sign-out', () => {
  it('clears the analytics identity, the cache and its snapshot, signs out, and lands on /signin', async () => {
    local.value = true;
    const client = await signedInClient(BEN);
    await client.query({
      query: gql`
        query GetUser {
          getUser {
            id
          }
        }
      `,
    });
    localStorage.setItem(CACHE_SNAPSHOT_KEY, '{"ROOT_QUERY":{}}');
    const clearStore = vi.spyOn(client, 'clearStore');
    const { result } = renderHook(() => useSignOut(), { wrapper: wrapperFor(client, '/chats') });
    await act(() => result.current());
    expect(calls.slice(0, 2)).toEqual([
      ['track', 'auth_logout'],
      ['updateUser', {}],
    ]);
    expect(clearStore).toHaveBeenCalledOnce();
    expect(localStorage.getItem(CACHE_SNAPSHOT_KEY)).toBeNull();
    expect(document.cookie).not.toMatch(/(^|; )(user|ws-access-token)=/);
    expect(routerPath()).toBe('/signin');
  });

  it("puts the screens' stores back to their first state for the next account", async () => {
    local.value = true;
    const client = await signedInClient(BEN);
    useDashboardStore.getState().setModal('task', { id: 'task-1' });
    useDashboardStore.getState().setChat('chat-1');
    useChatStore.getState().setActiveThread({ id: 'm1' });
    const { result } = renderHook(() => useSignOut(), { wrapper: wrapperFor(client, '/chats') });
    await act(() => result.current());
    expect(useDashboardStore.getState()).toMatchObject({
      modal: undefined,
      chatId: undefined,
      step: 0,
    });
    expect(useChatStore.getState().activeThread).toBeUndefined();
    expect(routerPath()).toBe('/signin');
  });

  it('elsewhere loads the public site, and a failing sign-out leaves the page where it is', async () => {
    const client = await signedInClient(BEN);
    const { result } = renderHook(() => useSignOut(), { wrapper: wrapperFor(client, '/chats') });
    await act(() => result.current());
    expect(load).toHaveBeenCalledWith('https://halvenrod.com');

    load.mockClear();
    await server.stop();
    try {
      await expect(act(() => result.current())).rejects.toBeTruthy();
      expect(load).not.toHaveBeenCalled();
      expect(routerPath()).toBe('/chats');
    } finally {
      server = await startDevserver();
    }
  });
});

describe('account hooks', () => {
  it('useUserAuth tells a free address from a taken one by the raw answer', async () => {
    const client = await signedInClient(BEN);
    const { result } = renderHook(() => useUserAuth(), { wrapper: wrapperFor(client) });
    const free = await act(() => result.current.verifyEmail('someone-new@demo.halvenrod.test'));
    const taken = await act(() => result.current.verifyEmail(ADA));
    expect([free.data?.checkEmail, taken.data?.checkEmail]).toEqual([
      'No Registered',
      'Registered',
    ]);
  });

  it('useUserDelete removes the account, then loads the start page', async () => {
    const client = devserverClient(server);
    const email = 'leaving@demo.halvenrod.test';
    await client.mutate({
      mutation: gql`
        mutation SetUserBasic($email: String, $password: String) {
          setUserBasic(email: $email, password: $password, firstname: "L", lastname: "V") {
            user {
              id
            }
          }
        }
      `,
      variables: { email, password: 'long enough' },
    });
    const { code } = await control<{ code: string }>(
      server,
      `/__test/last-mail?email=${encodeURIComponent(email)}`,
    );
    await client.query({
      query: gql`
        query VerifyAccountCode($email: String!, $code: String!) {
          verifyAccountCode(email: $email, code: $code) {
            token
          }
        }
      `,
      variables: { email, code },
    });
    const { result } = renderHook(() => useUserDelete(), { wrapper: wrapperFor(client) });
    await act(() => result.current.removeAccount());
    expect(load).toHaveBeenCalledWith('/');
    const users = await control<{ email: string }[]>(server, '/__test/users');
    expect(users.map((u) => u.email)).not.toContain(email);
  });
});
