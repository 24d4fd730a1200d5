import { useMemo } from 'react';
import type { Project, Task, TrackingTime } from '../../js/types';
import { useSpaceData } from '../spaces/use-space-data';
import { type ResolveUser, type ResolveUsers, useUsers } from '../users/use-users';

type Ref = { id?: string | null } | null | undefined;

/** The member directory and space list every column of a board resolves its rows against. */
export interface TaskResolvers {
  resolveUser: ResolveUser;
  resolveUsers: ResolveUsers;
  resolveProject: <T extends Ref>(ref: T) => Project | T | undefined;
}

/**
 * A row with its assignees and followers as full users, its space as the full space and each
 * time entry's person resolved; whatever is not known stays as the reference.
 */
export function resolveTaskRow<T extends Task>(task: T, resolvers: TaskResolvers): T {
  const { resolveUser, resolveUsers, resolveProject } = resolvers;
  const resolved: T = { ...task };
  if (task.users) resolved.users = resolveUsers(task.users);
  if (task.followers) resolved.followers = resolveUsers(task.followers);
  if (task.project) resolved.project = resolveProject(task.project) ?? task.project;
  if (task.trackingTimes) {
    resolved.trackingTimes = task.trackingTimes.map((entry): TrackingTime =>
      entry.user ? { ...entry, user: resolveUser(entry.user) ?? entry.user } : entry,
    );
  }
  return resolved;
}

/**
 * The given resolvers, else the directory and space list read here; their queries are
 * skipped when resolvers are given, so a board's columns share one of each.
 */
export function useTaskResolvers(given?: TaskResolvers): TaskResolvers {
  const { resolveUser, resolveUsers } = useUsers({ skip: Boolean(given) });
  const { resolveProject } = useSpaceData({ skip: Boolean(given) });
  return useMemo(
    () => given ?? { resolveUser, resolveUsers, resolveProject },
    [given, resolveUser, resolveUsers, resolveProject],
  );
}
