import { ApolloClient, ApolloLink, HttpLink } from '@apollo/client';
import { act, cleanup, renderHook, screen, waitFor, fireEvent } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { MockInstance } from 'vitest';
import { registerSessionReset } from '../components/stores/session-reset';
import { GET_TEAM } from '../js/queries';
import type { Team } from '../js/types';
import { pageNavigation } from '../utils/helpers/page-navigation';
import { createCache } from '../utils/startup/api/cache';
import '../utils/startup/i18n';
import {
  BEN,
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  signInAs,
  startDevserver,
} from '../test/devserver';
import { providersWrapper } from '../test/render';
import { useTeam } from './use-team';

let server: LoopbackDevserver;
let benId: string;
let load: MockInstance<typeof pageNavigation.load>;
const resets = vi.fn();
let unregister: () => void;

// What the page sent, operation by operation, on top of the page's own cache rules.
function recordingClient(sent: { operation: string; variables: Record<string, unknown> }[]) {
  const record = new ApolloLink((operation, forward) => {
    sent.push({ operation: operation.operationName, variables: { ...operation.variables } });
    return forward(operation);
  });
  return new ApolloClient({
    link: ApolloLink.from([
      record,
      new HttpLink({ uri: server.origin, fetch: browserFetch(server) }),
    ]),
    cache: createCache(),
  });
}

async function mounted(path: string) {
  const sent: { operation: string; variables: Record<string, unknown> }[] = [];
  const client = recordingClient(sent);
  const view = renderHook(() => useTeam(), {
    wrapper: providersWrapper({ client, path, routes: [DASHBOARD_ROUTE] }),
  });
  await waitFor(() => expect(view.result.current.teams.length).toBeGreaterThan(0));
  await waitFor(() => expect(view.result.current.team.id).toBeDefined());
  return { ...view, client, sent };
}

// The dashboard's route, so that the hook reads the space and the category as in the app.
const DASHBOARD_ROUTE = '/:project/:category?/:id?/:id2?';
const routerPath = () => screen.getByTestId('location').textContent;
const names = (teams: Team[]) => teams.map((t) => t.name);

beforeAll(async () => {
  server = await startDevserver();
  clearSessionCookies();
  benId = await signInAs(server, BEN);
});
afterAll(() => server.stop());
beforeEach(() => {
  load = vi.spyOn(pageNavigation, 'load').mockImplementation(() => undefined);
  resets.mockClear();
  unregister = registerSessionReset(resets);
});
afterEach(() => {
  cleanup();
  unregister();
  vi.restoreAllMocks();
});

// One user's story, in order: the tests build on the teams the earlier ones made.
describe('useTeam against the devserver', () => {
  it('creates a team from the prompt, lists it after mine, and switches to it in full', async () => {
    const space = '0123456789abcdef01234567';
    const { result, client, sent } = await mounted(`/${space}/docs/abc?view=grid`);
    const [home] = result.current.teams;
    act(() => result.current.handleCreate());
    fireEvent.change(await screen.findByPlaceholderText("Input your team's name"), {
      target: { value: 'Side Team' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() => expect(names(result.current.teams)).toEqual([home!.name, 'Side Team']));
    await waitFor(() => expect(routerPath()).toBe('/overview'));
    const side = result.current.teams[1]!;
    expect(side.id).not.toMatch(/^temp-/);

    await act(() => result.current.changeTeam(side));
    expect(sent.filter((s) => s.operation === 'UpdateTeam').map((s) => s.variables)).toEqual([
      { team: side.id, user: benId },
    ]);
    // jsdom runs on localhost: the switch stays on the page's origin.
    expect(load.mock.calls).toEqual([[`${window.location.origin}/overview`]]);
    expect(resets).toHaveBeenCalledTimes(1);
    const fresh = await client.query<{ getTeam: Team }>({
      query: GET_TEAM,
      fetchPolicy: 'network-only',
    });
    expect(fresh.data.getTeam.id).toBe(side.id);
    // The page has not reloaded yet: every team is listed once under its own name.
    expect(names(result.current.teams)).toEqual([home!.name, 'Side Team']);
  });

  it('switching from a document lands on the documents of all spaces with the query', async () => {
    const { result } = await mounted('/0123456789abcdef01234567/docs/abc?view=grid');
    await act(() => result.current.changeTeam({ id: result.current.team.id! }));
    expect(load.mock.calls).toEqual([[`${window.location.origin}/overview/docs?view=grid`]]);
  });

  it('a rename alone sends no switch and stays; a new address loads the team there', async () => {
    const { result, sent } = await mounted('/overview?x=1');
    const team = result.current.team;
    await act(() => result.current.handleSubmit('Side renamed', team.url ?? '', team.logo ?? ''));
    const updates = () => sent.filter((s) => s.operation === 'UpdateTeam').map((s) => s.variables);
    expect(updates()).toHaveLength(1);
    expect(updates()[0]).not.toHaveProperty('user');
    expect(load).not.toHaveBeenCalled();
    await waitFor(() => expect(result.current.team.name).toBe('Side renamed'));

    await act(() => result.current.handleSubmit('Side renamed', 'side-team-2', team.logo ?? ''));
    expect(updates()[1]).toMatchObject({ url: 'side-team-2', user: benId });
    expect(load.mock.calls).toEqual([[`${window.location.origin}/overview?x=1`]]);
  });

  it('leaves the current team for the other, then refuses to leave the last one', async () => {
    const { result, sent } = await mounted('/overview/tasks');
    expect(result.current.teams).toHaveLength(2);
    const leaving = result.current.team.id;
    await act(() => result.current.handleLeave());
    expect(await screen.findByText('You have successfully left the team')).toBeTruthy();
    expect(routerPath()).toBe('/overview');
    await waitFor(() => expect(result.current.teams.map((t) => t.id)).not.toContain(leaving));
    await waitFor(() => expect(result.current.team.id).toBe(result.current.teams[0]!.id));
    expect(resets).toHaveBeenCalledTimes(1);

    const leaves = () => sent.filter((s) => s.operation === 'LeaveTeam').length;
    expect(leaves()).toBe(1);
    await act(() => result.current.handleLeave());
    expect(
      await screen.findByText('This is your last Team. You cannot leave your last team.'),
    ).toBeTruthy();
    expect(leaves()).toBe(1);
  });

  it('turns the mention switch on and nothing else', async () => {
    const { result, sent } = await mounted('/overview');
    const before = result.current.team;
    await act(() => result.current.handleUpdateSettings({ brainMention: !before.brainMention }));
    expect(sent.filter((s) => s.operation === 'UpdateTeam').map((s) => s.variables)).toEqual([
      { team: before.id, brainMention: !before.brainMention },
    ]);
    await waitFor(() => expect(result.current.team.brainMention).toBe(!before.brainMention));
    expect(result.current.team.name).toBe(before.name);
  });
});
