import { canSeePrivat, canSeeProject, isTeamMember } from './access.js';
import type { Ctx } from './context.js';
import type { Privat, Project, Task, Team, User } from './model.js';

// What each write announces and to whom. An event never reaches the session whose write
// caused it: that session already has the answer.

// A member hears of a team while it is their current one, so that a change to another of
// their teams does not pull their pages over to it; a switch made on one device reaches
// the user's other sessions because the team is current by then. Invited addresses and
// members just removed hear of it too, so their lists can follow.
export function publishTeam(ctx: Ctx, team: Team, formerMembers: string[] = []): void {
  const { store } = ctx.services;
  ctx.services.events.publish({
    field: 'subTeam',
    payload: team,
    originSessionId: ctx.session?.id ?? null,
    canSee: (userId) =>
      (team.userIds.includes(userId) && store.users.get(userId)?.teamId === team.id) ||
      team.invitedIds.includes(userId) ||
      formerMembers.includes(userId),
  });
}

export function publishUser(ctx: Ctx, user: User): void {
  const { store } = ctx.services;
  ctx.services.events.publish({
    field: 'subUser',
    payload: user,
    originSessionId: ctx.session?.id ?? null,
    canSee: (userId) =>
      [...store.teams.values()].some(
        (t) => t.userIds.includes(userId) && t.userIds.includes(user.id),
      ),
  });
}

export function publishProject(ctx: Ctx, project: Project, formerMembers: string[] = []): void {
  const { store } = ctx.services;
  ctx.services.events.publish({
    field: 'subProject',
    payload: project,
    originSessionId: ctx.session?.id ?? null,
    // Members who were just removed hear of it once, so their client can drop the space.
    canSee: (userId) =>
      (project.deletedAt
        ? project.userIds.includes(userId)
        : canSeeProject(store, project, userId)) || formerMembers.includes(userId),
  });
}

export function publishTask(ctx: Ctx, task: Task, formerMembers: string[] = []): void {
  const { store } = ctx.services;
  const project = store.projects.get(task.projectId);
  const team = project && store.teams.get(project.teamId);
  ctx.services.events.publish({
    field: 'subTask',
    payload: task,
    originSessionId: ctx.session?.id ?? null,
    // Deleted tasks are still announced to the space's members, so that their
    // clients take them out of every list.
    canSee: (userId) =>
      (!!project &&
        !project.deletedAt &&
        project.userIds.includes(userId) &&
        isTeamMember(team, userId)) ||
      formerMembers.includes(userId),
  });
}

export function publishPrivat(ctx: Ctx, privat: Privat): void {
  const { store } = ctx.services;
  ctx.services.events.publish({
    field: 'subPrivat',
    payload: privat,
    originSessionId: ctx.session?.id ?? null,
    canSee: (userId) => canSeePrivat(store, privat, userId),
  });
}
