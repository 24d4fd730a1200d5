import { ApolloClient, ApolloLink, Observable } from '@apollo/client';
import { describe, expect, it } from 'vitest';
import { GET_TEAM, GET_TEAMS, LEAVE_TEAM, UPDATE_TEAM } from '../../js/queries';
import type { Team } from '../../js/types';
import { teamRow } from '../../test/fixtures';
import { updateTeamCache } from '../cache-utils';
import { createCache } from '../startup/api/cache';
import {
  teamAddUserAnswer,
  teamChangeAnswer,
  teamCreateAnswer,
  teamLeaveAnswer,
  teamRemoveUserAnswer,
} from './team-actions';
import type { Entry } from './values';

const ids = (list: unknown) => (list as { id: string }[]).map((m) => m.id);

const home = teamRow('home', ['me', 'u2'], { name: 'Home', url: 'home', invited: [{ id: 'inv' }] });
const side = teamRow('side', ['u3'], {
  name: 'Side',
  url: 'side',
  brainMention: true,
  invited: [{ id: 'me' }, { id: 'inv2' }],
}) as unknown as Team;
const teams = [home as unknown as Team, side];

describe('teamChangeAnswer', () => {
  it('a switch is the new team under its own id, its members followed by me, its invited kept', () => {
    const answer = teamChangeAnswer(teams, { team: 'side', user: 'me' }, 'me').updateTeam;
    expect(answer).toMatchObject({ id: 'side', name: 'Side', url: 'side', brainMention: true });
    expect([ids(answer.users), ids(answer.invited)]).toEqual([
      ['u3', 'me'],
      ['me', 'inv2'],
    ]);
  });

  it.each<[string, Parameters<typeof teamChangeAnswer>[1], Record<string, unknown>]>([
    [
      'a rename keeps the address',
      { team: 'home', name: 'Renamed' },
      { name: 'Renamed', url: 'home' },
    ],
    [
      'a new address keeps the name',
      { team: 'home', url: 'new-home', user: 'me' },
      { name: 'Home', url: 'new-home' },
    ],
    [
      'a switch of the mention',
      { team: 'home', brainMention: true },
      { brainMention: true, name: 'Home' },
    ],
    [
      'the meeting assistant is carried',
      { team: 'home', meetingAssistant: true },
      { meetingAssistant: true },
    ],
  ])('%s', (_case, vars, expected) => {
    const answer = teamChangeAnswer(teams, vars, 'me').updateTeam;
    expect(answer).toMatchObject({ id: 'home', ...expected });
    // I am already a member: I am listed once, last.
    expect(ids(answer.users)).toEqual(['u2', 'me']);
  });

  it('a team missing from my list gets no switches it was not given', () => {
    const answer = teamChangeAnswer(teams, { team: 'gone', name: 'x' }, 'me').updateTeam;
    expect(answer).toMatchObject({ id: 'gone', name: 'x' });
    expect(answer).not.toHaveProperty('ambientAnswers');
    expect(ids(answer.users)).toEqual(['me']);
  });
});

describe('teamLeaveAnswer', () => {
  it('is the team without me among its members and invited people', () => {
    const team = { ...side, users: [{ id: 'u3' }, { id: 'me' }] };
    const answer = teamLeaveAnswer(team, 'me').leaveTeam;
    expect(answer).toMatchObject({ id: 'side', name: 'Side', url: 'side' });
    expect([ids(answer.users), ids(answer.invited)]).toEqual([['u3'], ['inv2']]);
  });
});

describe('teamAddUserAnswer', () => {
  it('appends a temporary invited person with the address and empty names', () => {
    const answer = teamAddUserAnswer(home, 'new@x.co', 1234).addUserTeam;
    expect(answer).toMatchObject({ id: 'home', name: 'Home' });
    expect(ids(answer.users)).toEqual(['me', 'u2']);
    const invited = answer.invited as Record<string, unknown>[];
    expect(ids(invited)[0]).toBe('inv');
    expect(String(invited[1]?.id)).toMatch(/^temp-user-1234/);
    expect(invited[1]).toMatchObject({ email: 'new@x.co', firstname: '', lastname: '' });
    expect(invited[1]?.profileImg).toBe('');
    expect(invited).toHaveLength(2);
  });
});

describe('teamRemoveUserAnswer', () => {
  it.each([
    ['a member', 'u2', [['me'], ['inv']]],
    ['an invited person', 'inv', [['me', 'u2'], []]],
  ])('takes %s out of both lists', (_case, userId, expected) => {
    const answer = teamRemoveUserAnswer(home, userId).removeUserTeam;
    expect([ids(answer.users), ids(answer.invited)]).toEqual(expected);
  });
});

describe('teamCreateAnswer', () => {
  it('is a temporary team on the shared host with me as its only person', () => {
    const answer = teamCreateAnswer('', 'me').setTeam;
    expect(answer.id).toMatch(/^temp-team-\d+/);
    expect(answer).toMatchObject({ name: '', url: 'app' });
    expect([ids(answer.users), ids(answer.invited)]).toEqual([['me'], ['me']]);
  });
});

// A link that never answers keeps the optimistic layer in place, as the wait for the
// service does.
const silent = new ApolloLink(() => new Observable(() => undefined));

function cachedClient() {
  const cache = createCache();
  cache.writeQuery({ query: GET_TEAMS, data: { getTeams: [home, side] } });
  cache.writeQuery({ query: GET_TEAM, data: { getTeam: home } });
  return new ApolloClient({ cache, link: silent });
}

const names = (client: ApolloClient<unknown>) =>
  client.readQuery<{ getTeams: Team[] }>({ query: GET_TEAMS }, true)!.getTeams.map((t) => t.name);

describe('optimistic team answers in the cache', () => {
  it('a switch in flight lists every team once under its own name', () => {
    const client = cachedClient();
    void client.mutate<{ updateTeam: Entry }>({
      mutation: UPDATE_TEAM,
      variables: { team: 'side', user: 'me' },
      optimisticResponse: teamChangeAnswer(teams, { team: 'side', user: 'me' }, 'me'),
      update: (cache, { data }) => updateTeamCache(cache, data!.updateTeam, 'me'),
    });
    expect(names(client)).toEqual(['Home', 'Side']);
    const current = client.readQuery<{ getTeam: Team }>({ query: GET_TEAM }, true)!.getTeam;
    expect(current.name).toBe('Home');
  });

  it('a leave in flight takes the team out of my list', () => {
    const client = cachedClient();
    const mine = { ...side, users: [{ id: 'u3' }, { id: 'me' }] };
    client.cache.writeQuery({ query: GET_TEAMS, data: { getTeams: [home, mine] } });
    void client.mutate<{ leaveTeam: Entry }>({
      mutation: LEAVE_TEAM,
      variables: { team: 'side' },
      optimisticResponse: teamLeaveAnswer(mine, 'me'),
      update: (cache, { data }) => updateTeamCache(cache, data!.leaveTeam, 'me'),
    });
    expect(names(client)).toEqual(['Home']);
  });
});
