import type { User } from '../../../../js/types';

type Named = Pick<User, 'firstname' | 'lastname' | 'email'>;

/**
 * An invited address that has not signed up yet: it has neither name. The service answers
 * null or an empty text for a missing name, so both count as missing.
 */
export function isPendingMember(user: Pick<User, 'firstname' | 'lastname'>): boolean {
  return !user.firstname?.trim() && !user.lastname?.trim();
}

/** "First Last" as the picker searches it; a missing name leaves its part empty. */
export function fullName(user: Pick<User, 'firstname' | 'lastname'>): string {
  return `${user.firstname ?? ''} ${user.lastname ?? ''}`;
}

/** The name a member is shown by: the full name, or the e-mail address while pending. */
export function memberName(user: Named): string {
  return isPendingMember(user) ? (user.email ?? '') : fullName(user).trim();
}

/**
 * The members whose first name, a blank and last name contain the search text, in any
 * letter case. A pending member, shown by e-mail address, is found by that address.
 */
export function searchMembers<T extends Named>(users: readonly T[], search: string): T[] {
  const wanted = search.toLocaleLowerCase();
  if (!wanted.trim()) return [...users];
  return users.filter((user) =>
    (isPendingMember(user) ? (user.email ?? '') : fullName(user))
      .toLocaleLowerCase()
      .includes(wanted),
  );
}

/** A member toggled in or out of the chosen list, the others kept in order. */
export function toggleMember<T extends Pick<User, 'id'>>(members: readonly T[], user: T): T[] {
  return members.some((m) => m.id === user.id)
    ? members.filter((m) => m.id !== user.id)
    : [...members, user];
}

/**
 * The avatars drawn for a list of assignees: at most `limit`, those with a profile image
 * first, and a count of the rest, so that every assignee is either drawn or counted once.
 */
export function assigneeAvatars<T extends Pick<User, 'profileImg'>>(
  users: readonly T[],
  limit: number,
): { shown: T[]; more: number } {
  const withImage = users.filter((u) => u.profileImg);
  const without = users.filter((u) => !u.profileImg);
  const room = Math.max(0, limit);
  return {
    shown: [...withImage, ...without].slice(0, room),
    more: Math.max(0, users.length - room),
  };
}
