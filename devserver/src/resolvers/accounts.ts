import { asText } from '../args.js';
import { currentTeam, isTeamMember, projectFor, taskFor, teamFor } from '../access.js';
import { fail, requireViewer } from '../context.js';
import { clearSignInCookies, REFRESH_COOKIE, setSignInCookies, signIn } from '../cookies.js';
import { INVALID_REFRESH_TOKEN } from '../sessions.js';
import type { Setting, Team, User } from '../model.js';
import { hashPassword, verifyPassword } from '../passwords.js';
import { checkPassword } from './signup.js';
import { addPersonalSpace, makeTeam, newId, now, userByEmail } from '../store.js';
import type { Resolvers } from './types.js';
import { publishProject, publishTeam, publishUser } from '../publish.js';

type Args = Record<string, unknown>;

const WRONG_CREDENTIALS = 'Wrong email or password';
const NO_SUCH_USER = 'No such user found';
const SUBDOMAIN = /^[a-z0-9-]{1,63}$/;
const EMAIL = /^[^@\s]+@[^@\s]+$/;
const WRONG_USER = 'Wrong User';
export const CURRENT_PASSWORD_NEEDED =
  'Enter your current password to change your email or password';
export const WRONG_CURRENT_PASSWORD = 'The current password is wrong';
export const EMAIL_TAKEN = 'This email is already in use';
const LAST_TEAM = 'This is your last Team. You cannot leave your last team.';

export const accountResolvers: Resolvers = {
  Mutation: {
    login(_p, args: Args, ctx) {
      const password = typeof args.password === 'string' ? args.password : '';
      const user = userByEmail(ctx.services.store, args.email);
      // The sign-in page tells an unknown address from a wrong password by this text.
      if (!user) fail(NO_SUCH_USER);
      // An empty password never signs in, even for an account without one.
      if (!password || !verifyPassword(password, user.passwordHash)) fail(WRONG_CREDENTIALS);
      return signIn(ctx, user);
    },
    refreshToken(_p, _a, ctx) {
      const renewed = ctx.services.sessions.refresh(ctx.cookies?.incoming[REFRESH_COOKIE]);
      const user = renewed && ctx.services.store.users.get(renewed.session.userId);
      if (!renewed || !user) fail(INVALID_REFRESH_TOKEN);
      setSignInCookies(ctx, user, renewed.token, renewed.session.refreshToken);
      return { token: renewed.token };
    },
    logout(_p, _a, ctx) {
      // An expired access token must not keep the session alive behind the user's back.
      if (ctx.session) ctx.services.sessions.end(ctx.session.id);
      ctx.services.sessions.endByRefresh(ctx.cookies?.incoming[REFRESH_COOKIE]);
      clearSignInCookies(ctx);
      return true;
    },
    ediUser(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store, sessions } = ctx.services;
      // Only one's own profile can be edited, whatever id is sent.
      if (args.id !== viewer.id) fail(WRONG_USER);
      const email = typeof args.email === 'string' ? args.email.trim().toLowerCase() : undefined;
      const changesEmail = email !== undefined && email !== viewer.email.toLowerCase();
      const changesPassword = typeof args.password === 'string';
      // The address and the password sign in: a borrowed session must not take the account.
      if (changesEmail || changesPassword) {
        const current = typeof args.currentPassword === 'string' ? args.currentPassword : '';
        if (!current) fail(CURRENT_PASSWORD_NEEDED);
        if (!verifyPassword(current, viewer.passwordHash)) fail(WRONG_CURRENT_PASSWORD);
      }
      if (changesEmail) {
        if (!EMAIL.test(email)) fail('Invalid email');
        const holder = userByEmail(store, email);
        if (holder && holder.id !== viewer.id) fail(EMAIL_TAKEN);
      }
      const password = changesPassword ? checkPassword(args.password) : undefined;
      // `role` is a label the user gives themself; nothing decides access by it.
      for (const key of [
        'firstname',
        'lastname',
        'description',
        'profileImg',
        'role',
        'theme',
        'currency',
      ] as const) {
        if (typeof args[key] === 'string') viewer[key] = args[key];
      }
      if (typeof args.rate === 'number') viewer.rate = args.rate;
      if (args.onboardingChecklist && typeof args.onboardingChecklist === 'object') {
        viewer.onboardingChecklist = {
          ...viewer.onboardingChecklist,
          ...(args.onboardingChecklist as Record<string, boolean>),
        };
      }
      if (changesEmail) viewer.email = email;
      if (password !== undefined) {
        viewer.passwordHash = hashPassword(password);
        // Other devices signed in with the old password are signed out; this one stays.
        sessions.endAllOf(viewer.id, ctx.session?.id);
      }
      viewer.updatedAt = now();
      publishUser(ctx, viewer);
      return viewer;
    },
    ediUserLanguage(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      if (args.id !== viewer.id) fail(WRONG_USER);
      if (typeof args.language === 'string') viewer.language = args.language;
      publishUser(ctx, viewer);
      return viewer;
    },
    setSetting(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const at = now();
      let setting: Setting | undefined = viewer.settings.find(
        (s) => s.id === args.id || s.name === args.name,
      );
      if (!setting) {
        setting = {
          id: newId(),
          name: String(args.name),
          active: !!args.active,
          createdAt: at,
          updatedAt: at,
        };
        viewer.settings.push(setting);
      }
      setting.active = !!args.active;
      setting.updatedAt = at;
      return setting;
    },
    setIdbrowser(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      viewer.browserId = typeof args.token === 'string' ? args.token : null;
      return true;
    },
    setTeam(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = makeTeam(asText(args.name ?? 'New team'), viewer, null);
      if (typeof args.logo === 'string') team.logo = args.logo;
      store.teams.set(team.id, team);
      addPersonalSpace(store, team.id, viewer.id, `${viewer.firstname}'s space`);
      publishTeam(ctx, team);
      return team;
    },
    updateTeam(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const team = teamFor(ctx.services.store, String(args.team), viewer);
      if (typeof args.url === 'string') {
        // The label becomes part of a host name the client navigates to.
        if (!SUBDOMAIN.test(args.url)) fail('Invalid workspace address');
        team.url = args.url;
      }
      if (typeof args.name === 'string') team.name = args.name;
      if (typeof args.logo === 'string') team.logo = args.logo;
      for (const key of [
        'ambientAnswers',
        'brainMention',
        'reportsAi',
        'meetingAssistant',
      ] as const) {
        if (typeof args[key] === 'boolean') team[key] = args[key];
      }
      if (args.user !== undefined && args.user !== null) {
        if (args.user !== viewer.id) fail('Wrong User');
        viewer.teamId = team.id;
      }
      publishTeam(ctx, team);
      return team;
    },
    leaveTeam(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = teamFor(store, String(args.team), viewer);
      // Every account works in some team; the client refuses this too, the service decides.
      const teamsOfViewer = [...store.teams.values()].filter((t) => t.userIds.includes(viewer.id));
      if (teamsOfViewer.length <= 1) fail(LAST_TEAM);
      team.userIds = team.userIds.filter((id) => id !== viewer.id);
      const left = [...store.projects.values()].filter(
        (p) => p.teamId === team.id && p.userIds.includes(viewer.id),
      );
      for (const p of left) p.userIds = p.userIds.filter((id) => id !== viewer.id);
      if (viewer.teamId === team.id)
        viewer.teamId =
          [...store.teams.values()].find((t) => t.userIds.includes(viewer.id))?.id ?? null;
      publishTeam(ctx, team, [viewer.id]);
      for (const p of left) publishProject(ctx, p, [viewer.id]);
      return team;
    },
    configureWorkspace(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const team = teamFor(ctx.services.store, String(args.team), viewer);
      const at = now();
      team.onboarding = {
        createdAt: team.onboarding?.createdAt ?? at,
        ...(team.onboarding ?? {}),
        ...(args.onboarding as object),
        updatedAt: at,
      };
      publishTeam(ctx, team);
      return team;
    },
  },
  Query: {
    getUser(_p, _a, ctx) {
      return requireViewer(ctx);
    },
    getUsers(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      let ids: string[];
      if (args.project) ids = projectFor(store, asText(args.project), viewer).userIds;
      else if (args.task) {
        const task = taskFor(store, asText(args.task), viewer);
        ids = [...new Set([...task.userIds, ...task.followerIds, task.authorId])];
      } else {
        const team = currentTeam(store, viewer);
        ids = [...team.userIds, ...team.invitedIds];
      }
      const users = ids.map((id) => store.users.get(id)).filter((u): u is User => !!u);
      return typeof args.auth === 'boolean' ? users.filter((u) => u.isAuth === args.auth) : users;
    },
    getTeam(_p, _a, ctx) {
      return currentTeam(ctx.services.store, requireViewer(ctx));
    },
    getTeams(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      return [...ctx.services.store.teams.values()].filter(
        (t) => t.userIds.includes(viewer.id) || t.invitedIds.includes(viewer.id),
      );
    },
    // The sign-up pages only need to know whether the address is free; an account's
    // record is never handed to a visitor.
    checkEmail(_p, args: Args, ctx) {
      const user = userByEmail(ctx.services.store, args.email);
      if (!user) return 'No Registered';
      if (!user.isAuth) return 'Pending Registration';
      if (!user.logged) return 'Pending Authentication';
      return 'Registered';
    },
  },
  Subscription: {
    subTeam: {
      subscribe(_p, args: Args, ctx) {
        const viewer = requireViewer(ctx);
        if (args.user !== viewer.id) fail('Wrong User');
        return ctx.services.events.subscribe({
          field: 'subTeam',
          userId: viewer.id,
          sessionId: ctx.session!.id,
        });
      },
    },
    subUser: {
      subscribe(_p, args: Args, ctx) {
        const viewer = requireViewer(ctx);
        const team = teamFor(ctx.services.store, String(args.team), viewer);
        return ctx.services.events.subscribe({
          field: 'subUser',
          userId: viewer.id,
          sessionId: ctx.session!.id,
          accepts: (e) => isTeamMember(team, (e.payload as User).id),
        });
      },
    },
  },
  // A teammate's record travels in directories and events; the account's push tokens,
  // settings and referral stay with its owner.
  User: {
    team: (u: User, _a, ctx) =>
      u.teamId ? (ctx.services.store.teams.get(u.teamId) ?? null) : null,
    deviceId: (u: User, _a, ctx) => (ctx.viewer?.id === u.id ? u.deviceId : null),
    browserId: (u: User, _a, ctx) => (ctx.viewer?.id === u.id ? u.browserId : null),
    settings: (u: User, _a, ctx) => (ctx.viewer?.id === u.id ? u.settings : null),
    promotion: (u: User, _a, ctx) => (ctx.viewer?.id === u.id ? u.promotion : null),
  },
  Team: {
    users: (t: Team, _a, ctx) =>
      t.userIds.map((id) => ctx.services.store.users.get(id)).filter(Boolean),
    invited: (t: Team, _a, ctx) =>
      t.invitedIds.map((id) => ctx.services.store.users.get(id)).filter(Boolean),
    author: (t: Team, _a, ctx) => ctx.services.store.users.get(t.authorId) ?? null,
  },
};
