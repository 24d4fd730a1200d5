import { ApolloClient, HttpLink } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { GET_PROJECTS, GET_TEAM, GET_USERS } from '../../js/queries';
import type { Project, Team, User } from '../../js/types';
import { createCache } from '../../utils/startup/api/cache';
import '../../utils/startup/i18n';
import {
  ADA,
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { useUsers } from '../users/use-users';
import { useInvitationSend } from './use-invitation-send';
import { useTeamUserRemove } from './use-team-user-remove';

let server: LoopbackDevserver;
let adaId: string;

function client() {
  return new ApolloClient({
    link: new HttpLink({ uri: server.origin, fetch: browserFetch(server) }),
    cache: createCache(),
  });
}

function mounted() {
  const apollo = client();
  const view = renderHook(
    () => ({ send: useInvitationSend(), remove: useTeamUserRemove(), directory: useUsers() }),
    { wrapper: providersWrapper({ client: apollo }) },
  );
  return { ...view, apollo };
}

async function outbox(email: string): Promise<{ subject: string; link?: string }[]> {
  const response = await fetch(`${server.origin}__test/outbox?email=${encodeURIComponent(email)}`);
  return (await response.json()) as { subject: string; link?: string }[];
}

beforeAll(async () => {
  server = await startDevserver();
  clearSessionCookies();
  adaId = await signInAs(server, ADA);
});
afterAll(() => server.stop());
afterEach(() => cleanup());

describe('inviting and removing members against the devserver', () => {
  it('invites an address to a space, which keeps its pending member on the next send', async () => {
    const { result, apollo } = mounted();
    await waitFor(() => expect(result.current.directory.loadingUsers).toBe(false));
    const spaces = (await apollo.query<{ getProjects: Project[] }>({ query: GET_PROJECTS })).data
      .getProjects;
    const launch = spaces.find((space) => space.name === 'Launch')!;
    const members = (launch.users ?? []).map((user) => user.id);
    const email = 'hook-guest@invite.halvenrod.test';

    let sent = { done: false, invited: [] as string[] };
    await act(async () => {
      sent = await result.current.send.send({
        kind: 'space',
        id: launch.id,
        users: members,
        newusers: [{ email }],
      });
    });
    expect(sent.done).toBe(true);
    // The directory was read again and now has the invited address.
    const guest = result.current.directory.users.find((user) => user.email === email);
    expect(guest?.isAuth).toBe(false);
    expect((await outbox(email)).map((mail) => mail.link)).toEqual([
      `/signup/invite/${launch.id}/${guest!.id}`,
    ]);

    const after = (
      await apollo.query<{ getProjects: Project[] }>({
        query: GET_PROJECTS,
        fetchPolicy: 'network-only',
      })
    ).data.getProjects.find((space) => space.id === launch.id)!;
    expect((after.users ?? []).map((user) => user.id)).toContain(guest!.id);
  });

  it('refuses removing myself and removes an invited address from the directory', async () => {
    const { result, apollo } = mounted();
    await waitFor(() => expect(result.current.directory.loadingUsers).toBe(false));
    const team = (await apollo.query<{ getTeam: Team }>({ query: GET_TEAM })).data.getTeam;

    let answer: Team | null = null;
    await act(async () => {
      answer = await result.current.remove.removeUserTeam(team.id, adaId);
    });
    expect(answer).toBeNull();

    const email = 'hook-leaving@invite.halvenrod.test';
    await act(async () => {
      await result.current.send.send({ kind: 'team', emails: [email] });
    });
    const guest = result.current.directory.users.find((user) => user.email === email)!;
    expect(guest).toBeDefined();
    await act(async () => {
      answer = await result.current.remove.removeUserTeam(team.id, guest.id);
    });
    expect(answer).not.toBeNull();
    expect(result.current.directory.users.some((user) => user.id === guest.id)).toBe(false);
    const fresh = (
      await apollo.query<{ getUsers: User[] }>({ query: GET_USERS, fetchPolicy: 'network-only' })
    ).data.getUsers;
    expect(fresh.some((user) => user.id === guest.id)).toBe(false);
  });
});
