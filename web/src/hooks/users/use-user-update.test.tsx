import { ApolloClient, ApolloProvider } from '@apollo/client';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GET_USER, GET_USERS } from '../../js/queries';
import type { User } from '../../js/types';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useCurrentUser } from './use-current-user';
import {
  optimisticUser,
  profileUpdateProps,
  type UserUpdateResult,
  useUserUpdate,
} from './use-user-update';
import { useUsers } from './use-users';

// Made before the module mocks, which read it.
const tracked = vi.hoisted((): unknown[][] => []);
vi.mock('../../utils/analytics/use-tracker', async () =>
  (await import('../../test/tracker-mock')).recordingTracker(tracked),
);

const CHECKLIST = {
  __typename: 'OnboardingChecklist',
  learnBasics: true,
  inviteTeam: false,
  joinCommunity: false,
  checkoutAiAgents: false,
  askAiForHelp: false,
  downloadApp: false,
  personalizePlatform: false,
  dismissed: false,
};
// As the service answers it: null where the type leaves a field out.
const ME = {
  __typename: 'User',
  id: 'me',
  email: 'ann@example.com',
  language: 'en',
  theme: 'default',
  settings: [],
  firstname: 'Ann',
  lastname: 'Lee',
  promotion: null,
  role: 'dev',
  profileImg: '/ann.png',
  logged: true,
  login: '',
  createdAt: '2026-01-01T00:00:00.000Z',
  deviceId: null,
  onboardingChecklist: CHECKLIST,
} as unknown as User;

beforeEach(() => {
  tracked.length = 0;
  document.cookie = 'user=me; path=/';
});
afterEach(() => {
  document.cookie = 'user=; Max-Age=0; path=/';
});

function setup(script: Script, { seeded = true, delay = 0 } = {}) {
  const { link, sent } = scriptedLink(script, { delays: { EdiUser: delay } });
  const client = new ApolloClient({ cache: createCache(), link });
  if (seeded) {
    client.writeQuery({ query: GET_USER, data: { getUser: ME } });
    client.writeQuery({
      query: GET_USERS,
      data: {
        getUsers: [
          {
            __typename: 'User',
            id: 'me',
            firstname: 'Ann',
            lastname: 'Lee',
            profileImg: '/ann.png',
            email: ME.email,
            isAuth: true,
          },
        ],
      },
    });
  }
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(
    () => ({
      edit: useUserUpdate(),
      me: useCurrentUser('cache-only').user,
      directory: useUsers({ fetchPolicy: 'cache-only' }),
    }),
    { wrapper },
  );
  return { result, sent, client };
}

describe('profileUpdateProps', () => {
  it.each<[string, object, Record<string, unknown>]>([
    ['a name', { id: 'me', firstname: 'Anna' }, { firstname: 'Anna', fields: 'firstname' }],
    [
      'secrets and the address by name only',
      { id: 'me', email: 'a@b.c', password: 'new-pass', currentPassword: 'old-pass' },
      { fields: 'currentPassword,email,password' },
    ],
    [
      'objects by name only, numbers as they are',
      { id: 'me', onboardingChecklist: { dismissed: true }, rate: 40, theme: undefined },
      { rate: 40, fields: 'onboardingChecklist,rate' },
    ],
    ['nothing but my id', { id: 'me' }, { fields: '' }],
  ])('%s', (_, updates, expected) => {
    expect(profileUpdateProps(updates)).toEqual(expected);
  });
});

describe('optimisticUser', () => {
  it('lays the edit over my record, merges the checklist and keeps no password', () => {
    const { ediUser } = optimisticUser(ME, {
      id: 'me',
      lastname: 'Lind',
      password: 'new-pass',
      currentPassword: 'old-pass',
      onboardingChecklist: { dismissed: true },
    });
    expect(ediUser).toEqual({
      ...ME,
      lastname: 'Lind',
      onboardingChecklist: { ...CHECKLIST, dismissed: true },
    });
    expect(JSON.stringify(ediUser)).not.toContain('pass');
  });

  it('reads absent checklist flags as false', () => {
    const bare = { ...ME, onboardingChecklist: undefined };
    const { ediUser } = optimisticUser(bare, {
      id: 'me',
      onboardingChecklist: { inviteTeam: true },
    });
    expect(ediUser?.onboardingChecklist).toEqual({
      ...CHECKLIST,
      learnBasics: false,
      inviteTeam: true,
    });
  });
});

describe('useUserUpdate', () => {
  it('shows my edit everywhere before the answer, then keeps the answer and tracks it', async () => {
    const { result, sent, client } = setup(
      { EdiUser: (v) => ({ ...ME, ...v, firstname: 'Anna (saved)' }) },
      { delay: 100 },
    );
    let done!: Promise<UserUpdateResult>;
    act(() => {
      done = result.current.edit.updateUser({ id: 'me', firstname: 'Anna', role: 'lead' });
    });
    await waitFor(() => expect(result.current.me?.firstname).toBe('Anna'));
    expect(result.current.me?.role).toBe('lead');
    expect(result.current.directory.usersMap.get('me')?.firstname).toBe('Anna');
    expect(result.current.edit.loading).toBe(true);
    expect(tracked).toEqual([]);

    const answer = await act(() => done);
    expect(answer.error).toBeUndefined();
    expect(answer.user).toMatchObject({ id: 'me', firstname: 'Anna (saved)' });
    expect(result.current.me?.firstname).toBe('Anna (saved)');
    expect(client.readQuery<{ getUser: User }>({ query: GET_USER })?.getUser.firstname).toBe(
      'Anna (saved)',
    );
    expect(sent).toEqual([
      expect.objectContaining({
        operation: 'EdiUser',
        variables: { id: 'me', firstname: 'Anna', role: 'lead' },
      }),
    ]);
    expect(tracked).toEqual([
      ['user_profile_updated', { firstname: 'Anna', role: 'lead', fields: 'firstname,role' }],
    ]);
  });

  it('takes a refused edit back, says why and tracks nothing', async () => {
    const { result } = setup(
      { EdiUser: () => new Error('Enter your current password to change your email or password') },
      { delay: 200 },
    );
    let done!: Promise<unknown>;
    act(() => {
      done = result.current.edit.updateUser({ id: 'me', email: 'new@example.com', firstname: 'X' });
    });
    await waitFor(() => expect(result.current.me?.email).toBe('new@example.com'));
    await act(async () => {
      await expect(done).resolves.toEqual({
        user: null,
        error: 'Enter your current password to change your email or password',
      });
    });
    expect(result.current.me?.email).toBe(ME.email);
    expect(result.current.me?.firstname).toBe('Ann');
    expect(tracked).toEqual([]);
  });

  it('without my record in the cache, waits for the answer instead of guessing', async () => {
    const { result, client } = setup(
      { EdiUser: (v) => ({ ...ME, ...v }) },
      { seeded: false, delay: 50 },
    );
    let done!: Promise<unknown>;
    act(() => {
      done = result.current.edit.updateUser({ id: 'me', firstname: 'Anna' });
    });
    await new Promise((r) => setTimeout(r, 10));
    expect(client.cache.extract(true)).toEqual({});
    await act(async () => {
      await done;
    });
    expect(result.current.me?.firstname).toBe('Anna');
  });
});
