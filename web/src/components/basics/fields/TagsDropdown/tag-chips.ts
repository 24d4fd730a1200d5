import type { Tag } from '../../../../js/types';

export type TaskTag = Partial<Tag> & { id: string };

/** How many chips a card shows before "+N". */
export const CARD_CHIPS = 2;

/** The text of a chip: the name, or the id's last four characters for a tag without one. */
export function chipLabel(tag: Pick<Partial<Tag>, 'id' | 'name'>): string {
  return tag.name?.trim() ? tag.name : (tag.id ?? '').slice(-4);
}

/** A card's chips: the first ones and the count of the rest. */
export function cardChips<T>(tags: readonly T[], limit = CARD_CHIPS): { shown: T[]; more: number } {
  return { shown: tags.slice(0, limit), more: Math.max(0, tags.length - limit) };
}

/** The task's tags with `tag` taken out when present, else appended. */
export function toggleTag(tags: readonly TaskTag[], tag: TaskTag): TaskTag[] {
  return tags.some((entry) => entry.id === tag.id)
    ? tags.filter((entry) => entry.id !== tag.id)
    : [...tags, tag];
}

/** The task's tags with what the space knows of each (name, colour) laid over them. */
export function withSpaceTags(tags: readonly TaskTag[], space: readonly Tag[]): TaskTag[] {
  const byId = new Map(space.map((tag) => [tag.id, tag]));
  return tags.map((tag) => ({ ...tag, ...byId.get(tag.id) }));
}
