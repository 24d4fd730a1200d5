import { fail } from './context.js';
import type { ChatRef, Privat, Project, Tag, Task, Team, User } from './model.js';
import type { Store } from './store.js';

export const WRONG_PROJECT = 'Wrong Project';
export const WRONG_TASK = 'Wrong Task';
export const WRONG_TEAM = 'Wrong Team';
export const WRONG_TAG = 'Wrong Tag';
export const WRONG_STATE = 'Wrong State';
export const ID_TAKEN = 'Id already in use';
// Ids the client makes: temporary ones, 25-character cuids, or ids like the service's.
export const CLIENT_ID = /^[A-Za-z0-9_-]{8,64}$/;

export function isTeamMember(team: Team | undefined, userId: string): boolean {
  return !!team && team.userIds.includes(userId);
}

// A space is visible to its members while they belong to its team and it is not in
// the trash.
export function canSeeProject(
  store: Store,
  project: Project | undefined,
  userId: string,
): project is Project {
  return (
    !!project &&
    !project.deletedAt &&
    project.userIds.includes(userId) &&
    isTeamMember(store.teams.get(project.teamId), userId)
  );
}

export function canSeeTask(store: Store, task: Task | undefined, userId: string): task is Task {
  return (
    !!task && !task.deletedAt && canSeeProject(store, store.projects.get(task.projectId), userId)
  );
}

export function canSeePrivat(
  store: Store,
  privat: Privat | undefined,
  userId: string,
): privat is Privat {
  return (
    !!privat &&
    privat.userIds.includes(userId) &&
    isTeamMember(store.teams.get(privat.teamId), userId)
  );
}

// Whether the user belongs to the chat: the space, the task's space or the thread.
export function canSeeChat(store: Store, chat: ChatRef, userId: string): boolean {
  if (chat.kind === 'project') return canSeeProject(store, store.projects.get(chat.id), userId);
  if (chat.kind === 'task') return canSeeTask(store, store.tasks.get(chat.id), userId);
  return canSeePrivat(store, store.privats.get(chat.id), userId);
}

// Unknown and foreign entities answer the same text, so ids of other teams cannot
// be probed.
export function projectFor(store: Store, id: string | null | undefined, user: User): Project {
  const project = id ? store.projects.get(id) : undefined;
  if (!canSeeProject(store, project, user.id)) fail(WRONG_PROJECT);
  return project;
}

export function taskFor(store: Store, id: string, user: User): Task {
  const task = store.tasks.get(id);
  if (!canSeeTask(store, task, user.id)) fail(WRONG_TASK);
  return task;
}

export function tagFor(store: Store, id: string, user: User): Tag {
  const tag = store.tags.get(id);
  if (!tag || tag.deletedAt || !canSeeProject(store, store.projects.get(tag.projectId), user.id))
    fail(WRONG_TAG);
  return tag;
}

export function teamFor(store: Store, id: string, user: User): Team {
  const team = store.teams.get(id);
  if (!isTeamMember(team, user.id)) fail(WRONG_TEAM);
  return team!;
}

export function currentTeam(store: Store, user: User): Team {
  const team = user.teamId ? store.teams.get(user.teamId) : undefined;
  if (!isTeamMember(team, user.id)) fail(WRONG_TEAM);
  return team!;
}

export function personalProject(store: Store, user: User): Project {
  for (const p of store.projects.values()) {
    if (p.isPersonal && p.teamId === user.teamId && p.userIds.includes(user.id) && !p.deletedAt)
      return p;
  }
  return fail(WRONG_PROJECT);
}
