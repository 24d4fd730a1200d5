import type { User } from '../../../../js/types';

/** Avatars shown in the breadcrumb before the rest is counted as "+N". */
export const SHOWN_PARTICIPANTS = 4;

export interface Participants {
  shown: User[];
  /** How many more there are beyond `shown`. */
  extra: number;
}

/**
 * The breadcrumb's members: each id once, in first-seen order; a user without an id, or with
 * neither a picture nor a first name to draw, is left out.
 */
export function participants(
  users: readonly (Partial<User> | null | undefined)[] | null | undefined,
): Participants {
  const seen = new Set<string>();
  const list: User[] = [];
  for (const user of users ?? []) {
    if (!user?.id || seen.has(user.id)) continue;
    if (!user.profileImg && !user.firstname) continue;
    seen.add(user.id);
    list.push(user as User);
  }
  return {
    shown: list.slice(0, SHOWN_PARTICIPANTS),
    extra: Math.max(0, list.length - SHOWN_PARTICIPANTS),
  };
}
