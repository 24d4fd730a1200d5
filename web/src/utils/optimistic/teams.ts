import { buildConfig } from '../startup/config';
import { tempId } from './temp-id';
import { asObject, has, nowIso, pick, pickIfGiven, thin, thinList } from './values';
import type { Entry, Vars } from './values';

export const DEFAULT_TEAM_URL = 'app';

const CHECKLIST_FLAGS = [
  'learnBasics',
  'inviteTeam',
  'joinCommunity',
  'checkoutAiAgents',
  'askAiForHelp',
  'downloadApp',
  'personalizePlatform',
  'dismissed',
] as const;

export function ediUser(v: Vars): { ediUser: Entry } {
  const checklist = asObject(v.onboardingChecklist) ?? {};
  const flags: Entry = { __typename: 'OnboardingChecklist' };
  for (const flag of CHECKLIST_FLAGS) flags[flag] = pick(flag, false, checklist);
  return {
    ediUser: {
      __typename: 'User',
      id: v.id,
      email: pick('email', '', v),
      language: pick('language', '', v),
      theme: pick('theme', '', v),
      firstname: pick('firstname', '', v),
      lastname: pick('lastname', '', v),
      role: pick('role', '', v),
      settings: pick('settings', [], v),
      promotion: pick('promotion', null, v),
      profileImg: pick('profileImg', null, v),
      login: pick('login', null, v),
      deviceId: pick('deviceId', null, v),
      logged: pick('logged', false, v),
      createdAt: pick('createdAt', nowIso(), v),
      onboardingChecklist: flags,
    },
  };
}

function onboardingOf(source: unknown): Entry {
  const o = asObject(source) ?? {};
  return {
    __typename: 'TeamOnboarding',
    role: pick('role', '', o),
    teamSize: pick('teamSize', '', o),
    workType: pick('workType', [], o),
    currentTools: pick('currentTools', [], o),
    interestedFeatures: pick('interestedFeatures', [], o),
    setupWorkspace: pick('setupWorkspace', false, o),
    configureWorkspace: pick('configureWorkspace', false, o),
    initialModal: pick('initialModal', false, o),
    createdAt: pick('createdAt', nowIso(), o),
    updatedAt: nowIso(),
  };
}

function members(v: Vars): Entry {
  return {
    users: thinList('User', pick('users', [], v)),
    invited: thinList('User', pick('invited', [], v)),
  };
}

export function configureWorkspace(v: Vars): { configureWorkspace: Entry } {
  return {
    configureWorkspace: {
      __typename: 'Team',
      id: pick<string | null>('team', null, v) ?? tempId('temp-team-'),
      ...members(v),
      name: pick('name', '', v),
      url: pick('url', DEFAULT_TEAM_URL, v),
      logo: pick('logo', '', v),
      storage: pick('storage', 0, v),
      ambientAnswers: pick('ambientAnswers', false, v),
      brainMention: pick('brainMention', false, v),
      reportsAi: pick('reportsAi', false, v),
      meetingAssistant: pick('meetingAssistant', false, v),
      createdAt: pick('createdAt', nowIso(), v),
      onboarding: onboardingOf(v.onboarding),
    },
  };
}

/** A new team: nothing switched on, no answers yet. */
export function setTeam(v: Vars): { setTeam: Entry } {
  return {
    setTeam: {
      __typename: 'Team',
      id: pick<string | null>('id', null, v) ?? tempId('temp-team-'),
      ...members(v),
      name: pick('name', '', v),
      url: DEFAULT_TEAM_URL,
      logo: buildConfig.defaultTeamLogo,
      storage: 0,
      createdAt: nowIso(),
      ambientAnswers: false,
      brainMention: false,
      reportsAi: false,
      meetingAssistant: false,
      onboarding: null,
    },
  };
}

/**
 * An edit of an existing team: what is not given keeps its cached value, so the switches and
 * the questionnaire answers are left out unless given rather than shown as reset.
 */
function teamEdit(v: Vars): Entry {
  const out: Entry = {
    __typename: 'Team',
    id:
      pick<string | null>('team', null, v) ??
      pick<string | null>('id', null, v) ??
      tempId('temp-team-'),
    ...members(v),
    name: pick('name', '', v),
    url: pick('url', DEFAULT_TEAM_URL, v),
    logo: pick('logo', buildConfig.defaultTeamLogo, v),
    storage: pick('storage', 0, v),
    createdAt: pick('createdAt', nowIso(), v),
  };
  for (const key of ['ambientAnswers', 'brainMention', 'reportsAi', 'meetingAssistant']) {
    pickIfGiven(out, key, v);
  }
  if (has(v, 'onboarding'))
    out.onboarding = v.onboarding === null ? null : onboardingOf(v.onboarding);
  return out;
}

export function updateTeam(v: Vars): { updateTeam: Entry } {
  return { updateTeam: teamEdit(v) };
}

/** The caller passes the team's id and its recomputed `users` and `invited`. */
export function leaveTeam(v: Vars): { leaveTeam: Entry } {
  return { leaveTeam: teamEdit(v) };
}

export function removeUserTeam(v: Vars): { removeUserTeam: Entry } {
  return { removeUserTeam: teamEdit(v) };
}

export function addUserTeam(v: Vars): { addUserTeam: Entry } {
  return { addUserTeam: teamEdit(v) };
}

export function initiateMeetingroom(v: Vars): { initiateMeetingroom: Entry } {
  const author = thin('User', v.author);
  const firstname = typeof author?.firstname === 'string' ? author.firstname : '';
  return {
    initiateMeetingroom: {
      __typename: 'Meetingroom',
      id: v.id,
      author: author ? { __typename: 'User', id: author.id, firstname } : null,
      name: pick('name', `Meeting with ${firstname}`, v),
      lastMessage: null,
      unread: 0,
      updated: nowIso(),
      createdAt: nowIso(),
      updatedAt: nowIso(),
    },
  };
}
