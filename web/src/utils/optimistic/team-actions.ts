import type { Team } from '../../js/types';
import { addUserTeam, leaveTeam, removeUserTeam, setTeam, updateTeam } from './teams';
import { tempId } from './temp-id';
import type { Entry } from './values';

/** The variables of a team change; `team` names the team being changed. */
export interface TeamChangeVars {
  team: string;
  user?: string;
  name?: string;
  url?: string;
  logo?: string;
  ambientAnswers?: boolean;
  brainMention?: boolean;
  reportsAi?: boolean;
  meetingAssistant?: boolean;
}

type Member = { id?: string | null } | null | undefined;

function idsWithout(list: readonly Member[] | null | undefined, userId: string): string[] {
  return (list ?? []).flatMap((m) => (m?.id && m.id !== userId ? [m.id] : []));
}

function definedOnly(vars: TeamChangeVars): Entry {
  return Object.fromEntries(Object.entries(vars).filter(([, v]) => v !== undefined));
}

/**
 * The answer shown while a team change is on its way: the changed team's cached record with
 * the variables over it, its members followed by me, its invited people kept. It is filed
 * under the changed team's own id: filed under the current team's id, a switch would rename
 * the current team's entry to the new team's name and the switcher would list that name twice
 * until the page reloads.
 */
export function teamChangeAnswer(
  teams: readonly Partial<Team>[],
  vars: TeamChangeVars,
  me: string,
): { updateTeam: Entry } {
  const known = teams.find((t) => t.id === vars.team) ?? {};
  return updateTeam({
    ...known,
    ...definedOnly(vars),
    team: vars.team,
    users: [...idsWithout(known.users, me), me],
    invited: (known.invited ?? []).flatMap((m) => (m?.id ? [m.id] : [])),
  });
}

/** The answer shown while I leave a team: the team as it is, without me. */
export function teamLeaveAnswer(
  team: Partial<Team> & { id: string },
  me: string,
): {
  leaveTeam: Entry;
} {
  return leaveTeam({
    ...team,
    team: team.id,
    users: idsWithout(team.users, me),
    invited: idsWithout(team.invited, me),
  });
}

/** The answer shown while a team is created: a temporary team with me as its only person. */
export function teamCreateAnswer(name: string, me: string): { setTeam: Entry } {
  return setTeam({ name, users: [me], invited: [me] });
}

/** The answer shown while an address is invited: the team with a temporary invited person. */
export function teamAddUserAnswer(
  team: Partial<Team> & { id: string },
  email: string,
  now: number = Date.now(),
): { addUserTeam: Entry } {
  const person = {
    __typename: 'User',
    id: tempId('temp-user-', now),
    email,
    firstname: '',
    lastname: '',
    profileImg: '',
  };
  return addUserTeam({
    ...team,
    team: team.id,
    users: idsWithout(team.users, ''),
    invited: [...idsWithout(team.invited, ''), person],
  });
}

/** The answer shown while a person is removed: the team without them. */
export function teamRemoveUserAnswer(
  team: Partial<Team> & { id: string },
  userId: string,
): { removeUserTeam: Entry } {
  return removeUserTeam({
    ...team,
    team: team.id,
    users: idsWithout(team.users, userId),
    invited: idsWithout(team.invited, userId),
  });
}
