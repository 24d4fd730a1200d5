import type { InvitationSend } from '../../../../hooks/teams/use-invitation-send';
import type { ID, User } from '../../../../js/types';
import { validateEmail } from '../../../../utils/helpers/validate-email';

/** An address to invite, with the account's own fields when it already has one. */
export type NewContact = { email: string } & Partial<
  Pick<User, 'id' | 'firstname' | 'lastname' | 'profileImg'>
>;

export type AddressError =
  'modals.email_required' | 'modals.email_already_added' | 'modals.email_invalid';

/** The availability check's answers for an address that has no account to show yet. */
export const NEW_ADDRESS_ANSWERS: readonly string[] = [
  'No Registered',
  'Pending Registration',
  'Pending Authentication',
];

const sameAddress = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/**
 * What stands before asking the service about `text`: an error's locale key, or the
 * trimmed address to check.
 */
export function precheckAddress(
  text: string,
  contacts: readonly NewContact[],
): { error: AddressError } | { email: string } {
  const email = text.trim();
  if (!email) return { error: 'modals.email_required' };
  if (contacts.some((contact) => sameAddress(contact.email, email)))
    return { error: 'modals.email_already_added' };
  if (!validateEmail(email)) return { error: 'modals.email_invalid' };
  return { email };
}

const RECORD_FIELDS = ['id', 'firstname', 'lastname', 'profileImg'] as const;

/**
 * The contact for `email` given the availability check's answer: a new address stays a bare
 * address; any other answer is the account's record as JSON, whose name and image the chip
 * shows. An answer that is no record (a bare "Registered", say) adds nothing: the address is
 * still invited, and no field of unknown shape reaches the chip.
 */
export function contactFromAnswer(email: string, answer: string | null | undefined): NewContact {
  const contact: NewContact = { email };
  if (!answer || NEW_ADDRESS_ANSWERS.includes(answer)) return contact;
  let record: unknown;
  try {
    record = JSON.parse(answer);
  } catch {
    return contact;
  }
  if (!record || typeof record !== 'object' || Array.isArray(record)) return contact;
  for (const field of RECORD_FIELDS) {
    const value = (record as Record<string, unknown>)[field];
    if (typeof value === 'string' && value) contact[field] = value;
  }
  return contact;
}

export interface SpacePeople {
  /** Members with an account: these can be chosen or taken out. */
  accounts: User[];
  /** Invited addresses that have not signed up: shown, never edited here. */
  pending: User[];
}

/** A space's members split by whether they have an account. */
export function splitSpacePeople(users: readonly User[] | undefined): SpacePeople {
  const accounts: User[] = [];
  const pending: User[] = [];
  for (const user of users ?? []) (user.isAuth === false ? pending : accounts).push(user);
  return { accounts, pending };
}

/**
 * What "Send Invitation" sends. For a space, `users` is the complete member list the service
 * keeps, so the pending addresses are carried along with the chosen members; for the team
 * alone, only the new addresses.
 */
export function invitationRequest(
  spaceId: ID | undefined,
  chosen: readonly Pick<User, 'id'>[],
  pending: readonly Pick<User, 'id'>[],
  contacts: readonly NewContact[],
): InvitationSend {
  if (!spaceId) return { kind: 'team', emails: contacts.map((contact) => contact.email) };
  const users = [...new Set([...chosen, ...pending].map((user) => user.id))];
  return {
    kind: 'space',
    id: spaceId,
    users,
    newusers: contacts.map((contact) => ({ email: contact.email })),
  };
}

/** Whether sending would change anything: a new address, or other members than the space's. */
export function hasInvitations(
  chosen: readonly Pick<User, 'id'>[],
  current: readonly Pick<User, 'id'>[],
  contacts: readonly NewContact[],
): boolean {
  if (contacts.length) return true;
  const ids = new Set(current.map((user) => user.id));
  return chosen.length !== ids.size || chosen.some((user) => !ids.has(user.id));
}
