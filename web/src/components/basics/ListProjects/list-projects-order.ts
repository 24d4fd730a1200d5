interface SpaceLike {
  id: string;
  isPersonal?: boolean | null;
}

/**
 * The spaces a "move to" menu offers: every space but the current one, the personal space
 * first (added when the list lacks it) and the others in the list's order.
 */
export function listProjectsOrder<T extends SpaceLike>(
  spaces: readonly T[] | null | undefined,
  personalSpace: T | null | undefined,
  currentId: string | null | undefined,
): T[] {
  const list = spaces ?? [];
  const personal = personalSpace ?? list.find((space) => space.isPersonal);
  const others = list.filter(
    (space) => space.id !== currentId && space.id !== personal?.id && !space.isPersonal,
  );
  return personal && personal.id !== currentId ? [personal, ...others] : others;
}
