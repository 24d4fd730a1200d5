import type { ID, User } from '../../../../js/types';
import { rcolor } from '../../../../utils/constants/colors';

export const SPACE_NAME_MISSING = 'Enter a space name';

let pageColor: string | undefined;

/** The colour of every space created in this page's life, drawn on first use. */
export function newSpaceColor(random: () => number = Math.random): string {
  pageColor ??= rcolor(random);
  return pageColor;
}

/** Forgets the page's colour, as a reload would. For tests. */
export function resetNewSpaceColor(): void {
  pageColor = undefined;
}

export function spaceNameError(name: string): string | undefined {
  return name.trim() ? undefined : SPACE_NAME_MISSING;
}

export interface SpaceTemplate {
  id: ID;
  name?: string | null;
  spaces?: ({ id: ID } | null)[] | null;
}

/** What a chosen template changes: the name only when none is typed, and whose states to copy. */
export function applyTemplateChoice(
  name: string,
  template: SpaceTemplate,
): { name: string; statesFrom: ID | undefined } {
  return {
    name: name.trim() ? name : (template.name ?? ''),
    statesFrom: template.spaces?.[0]?.id ?? undefined,
  };
}

/**
 * The members the dialog starts with: me for a new space; for an existing one its members,
 * or undefined while they are not known yet (saving then would send an empty list, which
 * takes every member out).
 */
export function initialMembers(
  editing: { users?: User[] } | undefined,
  me: User | undefined,
): User[] | undefined {
  if (editing) return editing.users;
  return me ? [me] : undefined;
}
