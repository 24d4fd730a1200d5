import { asText } from '../args.js';
import { randomBytes, randomInt } from 'node:crypto';
import { currentTeam, teamFor } from '../access.js';
import { type Ctx, fail, requireViewer, type Services } from '../context.js';
import { clearSignInCookies, signIn } from '../cookies.js';
import { NOT_AVAILABLE_TEXT } from '../texts.js';
import type { MailSecret, Team, User } from '../model.js';
import { sendMail } from '../mail.js';
import { hashPassword } from '../passwords.js';
import { addPersonalSpace, makeTeam, makeUser, now, type Store, userByEmail } from '../store.js';
import type { Resolvers } from './types.js';
import { publishProject, publishTeam, publishUser } from '../publish.js';

type Args = Record<string, unknown>;

const SECRET_TTL_MS = 24 * 3600 * 1000;
const MIN_PASSWORD = 8;
const WRONG_LINK = 'Invalid or expired link';
const WRONG_USER = 'Wrong User';
const NO_SUCH_USER = 'No such user found';
const LINK_USED = 'Link used: the address is already verified';
export const SELF_REMOVAL = 'You cannot remove yourself.';
export const NOT_A_MEMBER = 'Not a member of this workspace';
const TOO_MANY = 'Too many attempts. Request a new email.';
// A 6-digit code signs in, so guesses per address are capped until a new mail is sent.
export const MAX_SECRET_ATTEMPTS = 5;

// Failed guesses per address and kind, for each store.
const failures = new WeakMap<Store, Map<string, number>>();

function failureCount(store: Store): Map<string, number> {
  let counts = failures.get(store);
  if (!counts) failures.set(store, (counts = new Map<string, number>()));
  return counts;
}

export function checkPassword(password: unknown): string {
  if (typeof password !== 'string' || password.length < MIN_PASSWORD)
    fail(`The password needs at least ${MIN_PASSWORD} characters`);
  return password;
}

function mail(services: Services, user: User, kind: MailSecret['kind']): MailSecret {
  const { store } = services;
  store.secrets = store.secrets.filter((s) => !(s.userId === user.id && s.kind === kind));
  const secret: MailSecret = {
    userId: user.id,
    kind,
    token: randomBytes(24).toString('base64url'),
    code: String(randomInt(100000, 1000000)),
    expiresAt: Date.now() + SECRET_TTL_MS,
  };
  store.secrets.push(secret);
  failureCount(store).delete(`${kind}:${user.id}`);
  const subject =
    kind === 'verify' ? 'Verify your Halvenrod address' : 'Reset your Halvenrod password';
  const query = `email=${encodeURIComponent(user.email)}&token=${encodeURIComponent(secret.token)}`;
  const link = kind === 'verify' ? `/signup/verify?${query}` : `/signup/recover?${query}`;
  sendMail(services, {
    to: user.email,
    subject,
    text: `token=${secret.token} code=${secret.code}\n${link}`,
    at: now(),
    link,
    ...(kind === 'verify' ? { code: secret.code } : {}),
  });
  return secret;
}

// Each secret works once; after too many wrong guesses the pending one is void as well.
function useSecret(
  store: Store,
  email: unknown,
  kind: MailSecret['kind'],
  match: (s: MailSecret) => boolean,
): User {
  const user = userByEmail(store, email);
  if (!user) fail(kind === 'verify' ? NO_SUCH_USER : WRONG_LINK);
  const counts = failureCount(store);
  const key = `${kind}:${user.id}`;
  if ((counts.get(key) ?? 0) >= MAX_SECRET_ATTEMPTS) fail(TOO_MANY);
  const pending = store.secrets.filter(
    (s) => s.userId === user.id && s.kind === kind && s.expiresAt > Date.now(),
  );
  const secret = pending.find(match);
  if (!secret) {
    if (kind === 'verify' && user.logged && !pending.length) fail(LINK_USED);
    const count = (counts.get(key) ?? 0) + 1;
    counts.set(key, count);
    if (count >= MAX_SECRET_ATTEMPTS)
      store.secrets = store.secrets.filter((s) => !pending.includes(s));
    fail(WRONG_LINK);
  }
  store.secrets = store.secrets.filter((s) => s !== secret);
  counts.delete(key);
  return user;
}

// An invited address becomes a member of every team that invited it.
function acceptInvitations(store: Store, user: User): Team[] {
  const teams = [...store.teams.values()].filter((t) => t.invitedIds.includes(user.id));
  for (const team of teams) {
    team.invitedIds = team.invitedIds.filter((id) => id !== user.id);
    if (!team.userIds.includes(user.id)) team.userIds.push(user.id);
    addPersonalSpace(store, team.id, user.id, `${user.firstname || 'My'} space`);
  }
  return teams;
}

function completeAccount(store: Store, user: User, args: Args): Team[] {
  user.firstname = asText(args.firstname ?? user.firstname);
  user.lastname = asText(args.lastname ?? user.lastname);
  if (typeof args.profileImg === 'string') user.profileImg = args.profileImg;
  user.passwordHash = hashPassword(checkPassword(args.password));
  user.isAuth = true;
  user.updatedAt = now();
  const teams = acceptInvitations(store, user);
  if (!teams.length && !user.teamId) {
    const team = makeTeam(`${user.firstname || 'My'} team`, user, null);
    store.teams.set(team.id, team);
    addPersonalSpace(store, team.id, user.id, `${user.firstname || 'My'} space`);
    user.teamId = team.id;
  } else user.teamId ??= teams[0]!.id;
  return teams;
}

// The teams an address just joined, and its teammates' directories, hear of the new member.
function announceJoin(ctx: Ctx, user: User, teams: Team[]): void {
  for (const team of teams) publishTeam(ctx, team);
  publishUser(ctx, user);
}

export const signupResolvers: Resolvers = {
  Mutation: {
    setUserBasic(_p, args: Args, ctx) {
      const { store } = ctx.services;
      // Google identities would need the provider's verified ID token.
      if (args.google) fail(NOT_AVAILABLE_TEXT);
      const email = asText(args.email ?? '')
        .trim()
        .toLowerCase();
      if (!/^[^@\s]+@[^@\s]+$/.test(email)) fail('Invalid email');
      let user = userByEmail(store, email);
      if (user?.isAuth) fail('Email already in use');
      if (!user) {
        user = makeUser({ email, firstname: '', lastname: '', isAuth: false, logged: false });
        store.users.set(user.id, user);
      }
      const joined = completeAccount(store, user, args);
      user.promotion = typeof args.promotion === 'number' ? args.promotion : null;
      // The session starts when the mailed link or code confirms the address.
      user.logged = false;
      mail(ctx.services, user, 'verify');
      announceJoin(ctx, user, joined);
      return { token: null, user };
    },
    // Completes an invited address. The id alone is not enough: the caller must
    // also name the invited address, and accounts that exist cannot be taken over.
    ediUserBasic(_p, args: Args, ctx) {
      const { store } = ctx.services;
      const user = store.users.get(String(args.id));
      if (
        !user ||
        user.isAuth ||
        user.email.toLowerCase() !== String(args.email).trim().toLowerCase()
      )
        fail(WRONG_USER);
      announceJoin(ctx, user, completeAccount(store, user, args));
      return signIn(ctx, user);
    },
    resendEmail(_p, args: Args, ctx) {
      const user = userByEmail(ctx.services.store, args.email);
      if (user?.isAuth && !user.logged) mail(ctx.services, user, 'verify');
      // The same answer for every address, so accounts cannot be discovered here.
      return true;
    },
    forgotPassword(_p, args: Args, ctx) {
      const user = userByEmail(ctx.services.store, args.email);
      if (user?.isAuth) mail(ctx.services, user, 'reset');
      return true;
    },
    updatePassword(_p, args: Args, ctx) {
      const { store, sessions } = ctx.services;
      const password = checkPassword(args.password);
      const user = useSecret(store, args.email, 'reset', (s) => s.token === args.token);
      user.passwordHash = hashPassword(password);
      // A reset ends every session of the account; the new password signs in afresh.
      sessions.endAllOf(user.id);
      return { token: null, user };
    },
    // Invitation links carry no secret, so a link only lets members of the space's own
    // workspace in; anyone else gets the same answer as for an unknown space.
    joinProject(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const project = store.projects.get(String(args.project));
      const team = project && store.teams.get(project.teamId);
      if (!project || project.deletedAt || project.isPersonal || !team?.userIds.includes(viewer.id))
        fail('Wrong Project');
      if (!project.userIds.includes(viewer.id)) project.userIds.push(viewer.id);
      return project;
    },
    removeAccount(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      const { store, sessions } = ctx.services;
      const teams = [...store.teams.values()].filter(
        (t) => t.userIds.includes(viewer.id) || t.invitedIds.includes(viewer.id),
      );
      for (const team of teams) {
        team.userIds = team.userIds.filter((id) => id !== viewer.id);
        team.invitedIds = team.invitedIds.filter((id) => id !== viewer.id);
      }
      const spaces = [...store.projects.values()].filter((p) => p.userIds.includes(viewer.id));
      for (const p of spaces) {
        p.userIds = p.userIds.filter((id) => id !== viewer.id);
        if (p.isPersonal && !p.userIds.length) p.deletedAt = now();
      }
      for (const team of teams) publishTeam(ctx, team);
      for (const p of spaces) if (!p.isPersonal) publishProject(ctx, p);
      store.users.delete(viewer.id);
      sessions.endAllOf(viewer.id);
      clearSignInCookies(ctx);
      return true;
    },
    addUserTeam(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = currentTeam(store, viewer);
      const email = asText(args.email ?? '')
        .trim()
        .toLowerCase();
      if (!/^[^@\s]+@[^@\s]+$/.test(email)) fail('Invalid email');
      let user = userByEmail(store, email);
      if (!user) {
        user = makeUser({ email, firstname: '', lastname: '', isAuth: false, logged: false });
        store.users.set(user.id, user);
      }
      if (!team.userIds.includes(user.id) && !team.invitedIds.includes(user.id))
        team.invitedIds.push(user.id);
      publishTeam(ctx, team);
      sendMail(ctx.services, {
        to: email,
        subject: `${viewer.firstname} invited you to ${team.name}`,
        text: `invited=${user.id}${args.text ? `\n${asText(args.text)}` : ''}`,
        at: now(),
      });
      return team;
    },
    removeUserTeam(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = teamFor(store, String(args.team), viewer);
      const target = String(args.user);
      // Leaving is its own operation, which keeps a member from losing their last team here.
      if (target === viewer.id) fail(SELF_REMOVAL);
      if (team.authorId !== viewer.id) fail('Only the workspace owner can remove members');
      if (!team.userIds.includes(target) && !team.invitedIds.includes(target)) fail(NOT_A_MEMBER);
      team.userIds = team.userIds.filter((id) => id !== target);
      team.invitedIds = team.invitedIds.filter((id) => id !== target);
      const left = [...store.projects.values()].filter(
        (p) => p.teamId === team.id && p.userIds.includes(target),
      );
      for (const p of left) p.userIds = p.userIds.filter((id) => id !== target);
      publishTeam(ctx, team, [target]);
      for (const p of left) publishProject(ctx, p, [target]);
      return team;
    },
  },
  Query: {
    getUserBasic(_p, args: Args, ctx) {
      const user = ctx.services.store.users.get(String(args.id));
      // Only invited addresses answer, for the sign-up page of an invitation link.
      if (!user || user.isAuth) fail(WRONG_USER);
      return user;
    },
    verifyAccount(_p, args: Args, ctx) {
      const user = useSecret(
        ctx.services.store,
        args.email,
        'verify',
        (s) => s.token === args.token,
      );
      user.logged = true;
      return signIn(ctx, user);
    },
    verifyAccountCode(_p, args: Args, ctx) {
      const user = useSecret(ctx.services.store, args.email, 'verify', (s) => s.code === args.code);
      user.logged = true;
      return signIn(ctx, user);
    },
  },
};
