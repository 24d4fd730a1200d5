import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { GET_USER, GET_USERS } from '../../js/queries';
import type { User } from '../../js/types';
import {
  ADA,
  BEN,
  clearSessionCookies,
  DEMO_PASSWORD,
  devserverClient,
  type LoopbackDevserver,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { useCurrentUser } from './use-current-user';
import { type UserUpdateResult, useUserUpdate } from './use-user-update';
import { BRAIN_USER_ID, useUsers } from './use-users';

let server: LoopbackDevserver;

beforeAll(async () => {
  server = await startDevserver();
});
afterAll(() => server.stop());
beforeEach(() => clearSessionCookies());
afterEach(() => cleanup());

async function signedIn(email: string) {
  const id = await signInAs(server, email);
  const client = devserverClient(server);
  await client.query({ query: GET_USER });
  const { result } = renderHook(
    () => ({
      edit: useUserUpdate(),
      me: useCurrentUser('cache-only').user,
      directory: useUsers(),
    }),
    { wrapper: providersWrapper({ client }) },
  );
  await waitFor(() => expect(result.current.directory.loadingUsers).toBe(false));
  return { id, client, result };
}

async function send(
  edit: ReturnType<typeof useUserUpdate>,
  updates: Parameters<ReturnType<typeof useUserUpdate>['updateUser']>[0],
): Promise<UserUpdateResult> {
  let answer!: UserUpdateResult;
  await act(async () => {
    answer = await edit.updateUser(updates);
  });
  return answer;
}

describe('the user directory and my record against the devserver', () => {
  it("lists the team's people with the assistant last", async () => {
    const { result } = await signedIn(ADA);
    const emails = result.current.directory.users.map((u) => u.email);
    expect(emails.slice(0, -1).sort()).toEqual([ADA, BEN].sort());
    expect(result.current.directory.users.at(-1)?.id).toBe(BRAIN_USER_ID);
  });

  it("refuses an edit of another user's record and takes it back", async () => {
    const { result, client } = await signedIn(ADA);
    const ben = result.current.directory.users.find((u) => u.email === BEN)!;
    const answer = await send(result.current.edit, { id: ben.id, firstname: 'Hacked' });
    expect(answer).toEqual({ user: null, error: 'Wrong User' });
    expect(result.current.me?.firstname).toBe('Ada');
    const fresh = await client.query<{ getUsers: User[] }>({
      query: GET_USERS,
      fetchPolicy: 'network-only',
    });
    expect(fresh.data.getUsers.find((u) => u.id === ben.id)?.firstname).toBe('Ben');
  });

  it('keeps my own edit, in my record and in the directory', async () => {
    const { id, result } = await signedIn(ADA);
    const answer = await send(result.current.edit, { id, lastname: 'Lind-Holm' });
    expect(answer.error).toBeUndefined();
    expect(answer.user?.lastname).toBe('Lind-Holm');
    expect(result.current.me?.lastname).toBe('Lind-Holm');
    expect(result.current.directory.usersMap.get(id)?.lastname).toBe('Lind-Holm');
  });

  it('changes my e-mail only with my current password', async () => {
    const { id, result } = await signedIn(BEN);
    const next = 'ben.new@demo.halvenrod.test';
    for (const currentPassword of [undefined, 'not-my-password']) {
      const refused = await send(result.current.edit, {
        id,
        email: next,
        ...(currentPassword ? { currentPassword } : {}),
      });
      expect(refused.user).toBeNull();
      expect(refused.error).toMatch(/current password/);
      expect(result.current.me?.email).toBe(BEN);
    }
    const accepted = await send(result.current.edit, {
      id,
      email: next,
      currentPassword: DEMO_PASSWORD,
    });
    expect(accepted.error).toBeUndefined();
    expect(accepted.user).toMatchObject({ id, email: next });
    expect(result.current.me?.email).toBe(next);
  });
});
