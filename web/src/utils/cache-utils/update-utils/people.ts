import type { Team, User, Videocall } from '../../../js/types';
import { dropEntity, idOf, inBatch, resolveCache, writeEntity } from '../entity';
import type { CacheOrClient, Payload } from '../entity';
import {
  forEachVariant,
  hasNoArgs,
  idOfStored,
  reconcileList,
  removeFromList,
  replaceInList,
} from '../variants';

function listsUser(list: unknown, userId: string): boolean {
  return Array.isArray(list) && (list as unknown[]).some((entry) => idOf(entry) === userId);
}

/**
 * Teams. The current team (`getTeam`) never changes here: switching teams loads the other
 * team's host in full, so an event about another of the user's teams only updates that team
 * in the switcher.
 */
export function updateTeamCache(
  c: CacheOrClient,
  team: Payload<Team>,
  currentUserId?: string,
): void {
  const id = idOf(team?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'team', () => {
    const ref = writeEntity(cache, 'Team', team, {
      users: 'User',
      invited: 'User',
      author: 'User',
    });
    if (!ref) return;
    const known =
      currentUserId !== undefined && (Array.isArray(team.users) || Array.isArray(team.invited));
    const active = known && listsUser(team.users, currentUserId);
    const member = active || (known && listsUser(team.invited, currentUserId));
    forEachVariant(cache, ['getTeams', 'getTeam'], ({ fieldName, value }) => {
      if (fieldName === 'getTeam') {
        // Only the current team's own entry is re-pointed, and only while the user is in it.
        return active && idOfStored(value) === id ? ref : undefined;
      }
      if (!known) return replaceInList(value, ref, id);
      return reconcileList(value, ref, id, member, 'end');
    });
  });
}

/**
 * Users. Every stored user list keeps a present entry current, but only the argument-less
 * directory gains the user: a profile change must not make the user a member of every
 * space's and task's member list.
 */
export function updateUserCache(c: CacheOrClient, user: Payload<User>): void {
  const id = idOf(user?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'user', () => {
    const ref = writeEntity(cache, 'User', user, { team: 'Team' });
    if (!ref) return;
    forEachVariant(cache, 'getUsers', ({ args, value }) =>
      hasNoArgs(args)
        ? reconcileList(value, ref, id, true, 'front')
        : replaceInList(value, ref, id),
    );
  });
}

export function updateVideocallCache(c: CacheOrClient, call: Payload<Videocall>): void {
  const id = idOf(call?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'videocall', () => {
    if (Array.isArray(call.users) && call.users.length === 0) {
      // Nobody left in the call: it is over.
      forEachVariant(cache, 'getVideocalls', ({ value }) => removeFromList(value, id));
      dropEntity(cache, `Videocall:${id}`);
      return;
    }
    const ref = writeEntity(cache, 'Videocall', call, {
      users: 'User',
      meetingroom: 'Meetingroom',
      project: 'Project',
      task: 'Task',
      privat: 'Privat',
    });
    if (!ref) return;
    forEachVariant(cache, 'getVideocalls', ({ value }) =>
      reconcileList(value, ref, id, true, 'front'),
    );
  });
}

export function updateGithubInstallationCache(
  c: CacheOrClient,
  installation: { id?: string | number; __typename?: string } & Record<string, unknown>,
): void {
  const id = idOf(installation?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'GitHub installation', () => {
    const ref = writeEntity(cache, 'GithubInstallation', installation);
    if (!ref) return;
    forEachVariant(cache, 'getGithubInstallations', ({ value }) =>
      reconcileList(value, ref, id, true, 'front'),
    );
  });
}
