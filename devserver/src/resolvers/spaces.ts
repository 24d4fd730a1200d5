import { asText } from '../args.js';
import { canSeeProject, currentTeam, projectFor, WRONG_STATE } from '../access.js';
import { type Ctx, fail, requireViewer } from '../context.js';
import type { Project, StateProject, User } from '../model.js';
import { addProject, byPosition, makeUser, newId, now, statesOf, type Store } from '../store.js';
import type { Resolvers } from './types.js';
import { unreadOf } from './chats.js';
import { publishProject } from '../publish.js';
import { sendMail } from '../mail.js';
import { recomputeCompletion } from './tasks.js';

type Args = Record<string, unknown>;

export const SPACE_NAME_MISSING = 'Enter a space name';
export const PERSONAL_SPACE_KEPT = 'The personal space cannot be left';

// The dialog refuses a blank name; a request that skips it gets the same answer.
function spaceName(value: unknown): string {
  const name = asText(value ?? '').trim();
  if (!name) fail(SPACE_NAME_MISSING);
  return name;
}

// Members by id must already belong to the team; members by e-mail join the team as
// invited addresses until they sign up.
function resolveMembers(
  store: Store,
  teamId: string,
  ids: unknown,
  newusers: unknown,
): { members: string[]; byEmail: string[] } {
  const team = store.teams.get(teamId)!;
  const out: string[] = [];
  const byEmail: string[] = [];
  for (const id of Array.isArray(ids) ? ids : []) {
    if (typeof id === 'string' && (team.userIds.includes(id) || team.invitedIds.includes(id)))
      out.push(id);
  }
  for (const entry of Array.isArray(newusers) ? newusers : []) {
    const email = asText((entry as { email?: unknown })?.email ?? '')
      .trim()
      .toLowerCase();
    if (!email) continue;
    let user = [...store.users.values()].find((u) => u.email.toLowerCase() === email);
    if (!user) {
      user = makeUser({ email, firstname: '', lastname: '', isAuth: false, logged: false });
      store.users.set(user.id, user);
    }
    if (!team.userIds.includes(user.id) && !team.invitedIds.includes(user.id))
      team.invitedIds.push(user.id);
    out.push(user.id);
    byEmail.push(user.id);
  }
  return { members: [...new Set(out)], byEmail };
}

// Each address newly invited to a space gets a mail whose link opens the space's sign-up page.
function mailInvitations(ctx: Ctx, project: Project, inviter: User, ids: readonly string[]) {
  const { store } = ctx.services;
  for (const id of new Set(ids)) {
    const user = store.users.get(id);
    if (!user) continue;
    const link = `/signup/invite/${project.id}/${user.id}`;
    sendMail(ctx.services, {
      to: user.email,
      subject: `${inviter.firstname} invited you to ${project.name}`,
      text: `invited=${user.id} project=${project.id}\n${link}`,
      at: now(),
      link,
    });
  }
}

// The catalogue has no event for columns: the space's own event makes the other members'
// boards read its columns again.
function announceColumns(ctx: Ctx, projectId: string): void {
  const project = ctx.services.store.projects.get(projectId);
  if (project) publishProject(ctx, project);
}

function stateFor(store: Store, id: string, user: User): StateProject {
  const state = store.states.get(id);
  if (!state || !canSeeProject(store, store.projects.get(state.projectId), user.id))
    fail(WRONG_STATE);
  return state;
}

export const spaceResolvers: Resolvers = {
  Query: {
    getProjects(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = currentTeam(store, viewer);
      return [...store.projects.values()]
        .filter((p) => p.teamId === team.id && canSeeProject(store, p, viewer.id))
        .sort(
          (a, b) =>
            // Unpositioned spaces (0 included) follow the positioned ones, the personal first.
            (a.position || b.position ? 0 : Number(b.isPersonal) - Number(a.isPersonal)) ||
            byPosition('position')(a, b),
        );
    },
    getProjectBasic(_p, args: Args, ctx) {
      return projectFor(ctx.services.store, String(args.id), requireViewer(ctx));
    },
    getStatesProject(_p, args: Args, ctx) {
      const project = projectFor(
        ctx.services.store,
        args.project as string | null,
        requireViewer(ctx),
      );
      return statesOf(ctx.services.store, project.id);
    },
  },
  Mutation: {
    setProject(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = currentTeam(store, viewer);
      const name = spaceName(args.name);
      const { members } = resolveMembers(store, team.id, args.users, args.newusers);
      const project = addProject(store, {
        teamId: team.id,
        name,
        userIds: [viewer.id, ...members.filter((id) => id !== viewer.id)],
        description: (args.description as string) ?? null,
        logo: (args.logo as string) ?? null,
        ...(typeof args.color === 'string' ? { color: args.color } : {}),
      });
      publishProject(ctx, project);
      return project;
    },
    ediProject(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const project = projectFor(store, String(args.id), viewer);
      const before = [...project.userIds];
      let invited: string[] = [];
      if (typeof args.name === 'string') project.name = spaceName(args.name);
      if (args.description !== undefined)
        project.description = (args.description as string) ?? null;
      if (args.logo !== undefined) project.logo = (args.logo as string) ?? null;
      if (Array.isArray(args.users) || Array.isArray(args.newusers)) {
        const ids = Array.isArray(args.users) ? args.users : project.userIds;
        const { members, byEmail } = resolveMembers(store, project.teamId, ids, args.newusers);
        // A personal space keeps its one owner.
        if (!project.isPersonal) {
          project.userIds = members.length ? members : project.userIds;
          invited = byEmail.filter((id) => !before.includes(id) && project.userIds.includes(id));
        }
      }
      project.updated = now();
      publishProject(
        ctx,
        project,
        before.filter((id) => !project.userIds.includes(id)),
      );
      mailInvitations(ctx, project, viewer, invited);
      return project;
    },
    // Leaving: the caller goes out of the members; only the last member's leaving puts the
    // space in the trash, so one member never deletes the others' work. The trashed space
    // keeps that member, whose trash then lists it.
    delProject(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const project = projectFor(ctx.services.store, String(args.project), viewer);
      if (project.isPersonal) fail(PERSONAL_SPACE_KEPT);
      const rest = project.userIds.filter((id) => id !== viewer.id);
      project.updated = now();
      if (rest.length) {
        project.userIds = rest;
        publishProject(ctx, project, [viewer.id]);
      } else {
        project.deletedAt = now();
        publishProject(ctx, project);
      }
      return project;
    },
    updateSpacePosition(_p, args: Args, ctx) {
      const project = projectFor(ctx.services.store, String(args.project), requireViewer(ctx));
      project.position = Number(args.position);
      publishProject(ctx, project);
      return true;
    },
    createState(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const project = projectFor(store, args.project as string | null, viewer);
      const existing = statesOf(store, project.id);
      const state: StateProject = {
        id: newId(),
        projectId: project.id,
        value: asText(args.value ?? 'New state'),
        icon: 0,
        position:
          typeof args.position === 'number'
            ? args.position
            : Math.max(0, ...existing.map((s) => s.position)) + 1,
      };
      store.states.set(state.id, state);
      recomputeCompletion(ctx, project.id);
      announceColumns(ctx, project.id);
      return state;
    },
    updateState(_p, args: Args, ctx) {
      const state = stateFor(ctx.services.store, String(args.state), requireViewer(ctx));
      if (typeof args.value === 'string') state.value = args.value;
      if (typeof args.icon === 'number') state.icon = args.icon;
      if (typeof args.position === 'number') state.position = args.position;
      recomputeCompletion(ctx, state.projectId);
      announceColumns(ctx, state.projectId);
      return state;
    },
    updateStates(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const ids = Array.isArray(args.ids) ? args.ids : [];
      const positions = Array.isArray(args.positions) ? args.positions : [];
      if (ids.length !== positions.length) fail('ids and positions differ in length');
      // Columns are numbered with whole numbers; a missing entry would read as 0.
      if (!positions.every((p) => Number.isInteger(p))) fail('Positions must be integers');
      // Check every state before moving any, so a foreign id changes nothing.
      const states = ids.map((id) => stateFor(ctx.services.store, String(id), viewer));
      states.forEach((s, i) => (s.position = positions[i] as number));
      for (const projectId of new Set(states.map((s) => s.projectId))) {
        announceColumns(ctx, projectId);
        recomputeCompletion(ctx, projectId);
      }
      return true;
    },
    deleteState(_p, args: Args, ctx) {
      const { store } = ctx.services;
      const state = stateFor(store, String(args.state), requireViewer(ctx));
      const rest = statesOf(store, state.projectId).filter((s) => s.id !== state.id);
      if (!rest.length) fail('A space keeps at least one state');
      // Tasks of the removed column move to the first remaining one instead of vanishing.
      const moved = [...store.tasks.values()].filter((t) => t.stateId === state.id);
      for (const t of moved) {
        t.stateId = rest[0]!.id;
        t.updatedAt = now();
      }
      store.states.delete(state.id);
      recomputeCompletion(ctx, state.projectId, moved);
      announceColumns(ctx, state.projectId);
      return state;
    },
  },
  Subscription: {
    subProject: {
      subscribe(_p, _a, ctx) {
        const viewer = requireViewer(ctx);
        return ctx.services.events.subscribe({
          field: 'subProject',
          userId: viewer.id,
          sessionId: ctx.session!.id,
        });
      },
    },
  },
  Project: {
    users: (p: Project, _a, ctx) =>
      p.userIds.map((id) => ctx.services.store.users.get(id)).filter(Boolean),
    unread: (p: Project, _a, ctx) => unreadOf(ctx.services.store, p.id, ctx.viewer?.id),
  },
};
